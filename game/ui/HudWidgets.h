#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/ui/Text.h"

class ScaleButton;
namespace eng {
class Image;
class Node;
}  // namespace eng

// Small builders the HUD layout is made of: pictures, labels (plain or following the
// language), and buttons whose pointer front is a ScaleButton.
namespace hud_widgets {

inline constexpr eng::Color kOutline{40, 52, 28, 255};

eng::Node* AddNode(eng::Node& parent, const std::string& name, eng::Vec2 position);
eng::Image* AddImage(eng::Node& parent, const std::string& name, const std::string& recipe,
                     eng::Vec2 position, eng::Vec2 size, int variant = 0);
// A label whose box (its node's rectangle, centred on `position`) is `box`: a text too big for
// it is drawn smaller. Left and right alignment anchor the text on the box's edge.
eng::Text* AddLabel(eng::Node& parent, const std::string& name, eng::Vec2 position, float height,
                    eng::Vec2 box, eng::TextAlign alignment = eng::TextAlign::Center);
// A label showing the text of `key` in the language in force.
eng::Text* AddKeyLabel(eng::Node& parent, const std::string& name, const std::string& key,
                       eng::Vec2 position, float height, eng::Vec2 box);
// A button named `name` (its node name is how scripts tap it) on the recipe `back`, with an
// icon on it; `onClick` runs on a tap while it is interactable.
ScaleButton* AddButton(eng::Node& parent, const std::string& name, const std::string& back,
                       int backVariant, const std::string& icon, eng::Vec2 position, eng::Vec2 size,
                       std::function<void()> onClick);
// A hidden red notice badge in the button's upper right corner.
eng::Node* AddNotice(ScaleButton& button);

}  // namespace hud_widgets

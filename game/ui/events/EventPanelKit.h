#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// Building blocks of the event and ladder panels beside the reward kit's: a progress bar, a
// button with an icon and an amount, and the countdown line.
namespace event_kit {

// A bar `width` wide at `at`; returns its fill (SetFillAmount 0..1).
eng::Image* AddBar(eng::Node& parent, const std::string& name, eng::Vec2 at, float width,
                   float height = 0.42f);
// A wide button with `icon` on its left and a caption returned through `caption`.
ScaleButton* AddIconButton(eng::Node& parent, const std::string& name, const std::string& icon,
                           const std::string& captionKey, eng::Vec2 at, eng::Vec2 size, int color,
                           std::function<void()> onClick, eng::Text** caption = nullptr);

}  // namespace event_kit

}  // namespace sproutwar

#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/ui/Text.h"

namespace eng {
class Image;
class Node;
class StateAnimator;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// The pieces the shop's two popups are built from: a closed panel root over a dim with its
// board, dark labels for the cream board, a close button, and price buttons with a coin, a
// gem or a video mark beside their text.
namespace shop_widgets {

inline constexpr int kPanelSortLayer = 50;  // above the HUD, below the loading overlay
// Price button backs, as the HUD's button recipe numbers them.
inline constexpr int kGoldBack = 0;
inline constexpr int kVideoBack = 3;
inline constexpr int kGemBack = 2;
inline constexpr int kCloseBack = 4;

struct PanelFrame {
    eng::Node* root = nullptr;   // closed; its behaviour goes here
    eng::Node* board = nullptr;  // pops in and out with the panel's animator
    eng::StateAnimator* animator = nullptr;
};

// A panel root named `name` under `parent`, with a full-screen dim that takes every press and
// a board of `size` at `position`, its title ribbon showing `titleKey`.
PanelFrame AddPanelFrame(eng::Node& parent, const std::string& name, eng::Vec2 position,
                         eng::Vec2 size, const std::string& titleKey);
// A dark label in a box, plain or following the language (`key` not empty).
eng::Text* AddInkLabel(eng::Node& parent, const std::string& name, const std::string& key,
                       eng::Vec2 position, float height, eng::Vec2 box,
                       eng::TextAlign alignment = eng::TextAlign::Center);
// The red round button with a cross in the board's upper right corner.
ScaleButton* AddCloseButton(eng::Node& board, const std::string& name,
                            std::function<void()> onClick);
// A wide button with `icon` on its left and a label filling the rest; the label is returned
// through `label`.
ScaleButton* AddPriceButton(eng::Node& parent, const std::string& name, int back,
                            const std::string& icon, eng::Vec2 position, eng::Vec2 size,
                            eng::Text*& label, std::function<void()> onClick);

}  // namespace shop_widgets

}  // namespace sproutwar

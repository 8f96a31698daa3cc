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

class PanelUIController;
class ScaleButton;

// The building blocks the reward and settlement panels share: a closed panel root over a dim,
// a cream board that pops in and out, titles, amount rows and buttons in the HUD's colours.
namespace reward_kit {

// Colours of the wide buttons, by the HUD's button art variants.
enum ButtonColor { kGreen = 0, kOrange = 1, kBlue = 2, kPurple = 3, kRed = 4 };

// A hidden root named `name` under `parent`, drawn above the HUD, with the whole-screen dim.
eng::Node* AddRoot(eng::Node& parent, const std::string& name);
// The board of `panel` (its way in and out animates), centred at `y`.
eng::Node& AddBoard(eng::Node& root, PanelUIController& panel, eng::Vec2 size, float y = 0.0f);
// A title in the language in force (empty `key`: set by the panel) at height `y` of a board
// `width` wide.
eng::Text* AddTitle(eng::Node& board, const std::string& key, float y, float width);
// A dark label on the board, fitted to `box`.
eng::Text* AddInk(eng::Node& board, const std::string& name, eng::Vec2 position, float height,
                  eng::Vec2 box);
// A wide button named `name` whose caption follows the language key `key` (empty: no caption
// from the language; the caption is returned through `caption` when asked for).
ScaleButton* AddButton(eng::Node& board, const std::string& name, const std::string& key,
                       eng::Vec2 position, eng::Vec2 size, int color, std::function<void()> onClick,
                       eng::Text** caption = nullptr);
// A round close button in the board's upper right corner.
ScaleButton* AddCloseButton(eng::Node& board, std::function<void()> onClick);
// An icon with its amount label to the right: a row of a reward list.
eng::Text* AddAmountRow(eng::Node& board, const std::string& name, const std::string& icon,
                        eng::Vec2 position, float height);

// Runs `action` after `seconds` of real time (at once for 0) on the HUD, which outlives the
// panels: a routine of a panel ends when the panel hides.
void AfterRealSeconds(float seconds, std::function<void()> action);

// Whether a video multiplier can be offered now: a network, an ad network in the scene, and
// the double-rich booster not running.
bool VideoOffered();
// Asks for a rewarded video. `onWatched` runs only when it was watched to the end;
// `onNotWatched` when none could be shown or it closed early, so the panel can be used again.
void WatchVideo(std::function<void()> onWatched, std::function<void()> onNotWatched);

}  // namespace reward_kit

}  // namespace sproutwar

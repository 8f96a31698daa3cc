#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace sproutwar {

// One tutorial step as a template: its ID (which the game's rules look at), the language key
// of its text, where its opening in the dim layer goes and where the hand and the text
// bubble sit relative to that opening. Openings are found when the step shows, so a step
// follows its control wherever the layout put it.
struct TutorialItem {
    // A rectangle in world units, or none when its control is not on screen.
    using RectSource = std::function<std::optional<eng::Rect>()>;

    std::string ID;
    std::string TextTut;
    std::string TextDefault;  // shown when the language has no entry for TextTut
    // The tap target's rectangle: the opening the player acts through.
    RectSource RectTransform;
    // A second opening (the trash can of the discard step).
    RectSource TfHoleExtend;
    // From the centre of the tap target.
    eng::Vec2 PosHand;
    eng::Vec2 PosText;
};

}  // namespace sproutwar

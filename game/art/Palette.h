#pragma once

#include "engine/Math.h"

namespace sproutwar {

// The colours the game's pictures share, named once so that a coin, a banner and a pot
// speak the same gold. Colours that belong to one picture alone stay in its recipe file.
namespace art::palette {

inline constexpr eng::Color kWhite{255, 255, 255, 255};
inline constexpr eng::Color kCream{255, 248, 228, 255};
inline constexpr eng::Color kInk{60, 40, 24, 255};
inline constexpr eng::Color kGold{250, 200, 70, 255};
inline constexpr eng::Color kStarGold{255, 222, 80, 255};
inline constexpr eng::Color kHazardYellow{255, 204, 40, 255};
inline constexpr eng::Color kRay{255, 236, 140, 255};
inline constexpr eng::Color kLeaf{110, 196, 80, 255};
inline constexpr eng::Color kGreen{110, 200, 80, 255};
inline constexpr eng::Color kReadyCard{164, 204, 116, 255};
inline constexpr eng::Color kStoneCard{142, 160, 132, 255};
inline constexpr eng::Color kSteel{150, 156, 170, 255};
inline constexpr eng::Color kRed{226, 72, 60, 255};
inline constexpr eng::Color kAlarmRed{232, 40, 36, 255};
inline constexpr eng::Color kBlue{80, 160, 235, 255};
inline constexpr eng::Color kHighlight{255, 255, 255, 90};

}  // namespace art::palette

}  // namespace sproutwar

#pragma once

namespace sproutwar {

// The five timed boosters, in the order the usage statistics and the packs count them.
enum class BoosterType : int { ab = 0, fg = 1, dr = 2, am = 3, sl = 4 };

inline constexpr int kBoosterTypeCount = 5;
inline constexpr BoosterType kBoosterTypes[kBoosterTypeCount] = {
    BoosterType::ab, BoosterType::fg, BoosterType::dr, BoosterType::am, BoosterType::sl};

}  // namespace sproutwar

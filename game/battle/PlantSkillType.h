#pragma once

namespace sproutwar {

// What a plant's projectile may do besides its damage; a plant's skill is its level mod 3.
enum class PlantSkillType { Slow = 0, Double = 1, Freeze = 2 };

}  // namespace sproutwar

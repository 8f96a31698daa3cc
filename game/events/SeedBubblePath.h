#pragma once

#include <random>
#include <vector>

#include "engine/Math.h"

namespace sproutwar {

// The golden seed bubble's way up the battlefield: a zigzag of levels drawn at random inside
// the area, smoothed into a curve the bubble follows at constant speed.
namespace seed_bubble_path {

// The waypoints from the bottom edge to the top edge of the area between `bottomLeft` and
// `topRight`: the start, then for each of 2 to 6 levels a middle point and the level point,
// 2n + 1 points in all. `levels` receives n.
std::vector<eng::Vec2> Waypoints(eng::Vec2 bottomLeft, eng::Vec2 topRight, std::mt19937& random,
                                 int& levels);

// The Catmull-Rom curve through `waypoints`, `subdivisions` samples per segment, ending on the
// last waypoint. Sample i × subdivisions is waypoint i.
std::vector<eng::Vec2> Smooth(const std::vector<eng::Vec2>& waypoints, int subdivisions);

// The curve's length from its start to each sample.
std::vector<float> Distances(const std::vector<eng::Vec2>& curve);

// The point `distance` along the curve (clamped to its ends).
eng::Vec2 PointAt(const std::vector<eng::Vec2>& curve, const std::vector<float>& distances,
                  float distance);

// The waypoint whose passing shows the first-time hint or collects a boosted bubble.
inline int HintWaypoint(int levels) {
    return 3 * levels / 2;
}

inline constexpr int kSubdivisions = 10;
inline constexpr float kTravelSeconds = 6.0f;

}  // namespace seed_bubble_path

}  // namespace sproutwar

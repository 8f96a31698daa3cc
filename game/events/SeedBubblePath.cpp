/*
 * Builds a random zigzag, rounds it into a dense curve and finds points on it by distance. The
 * steps feed one another: Waypoints gives the corners, Smooth samples a curve through them,
 * Distances measures that curve, and PointAt needs the curve together with its own distance table.
 * Looking up by distance rather than by sample number is what keeps the speed even, since samples
 * are not equally spaced.
 */
#include "game/events/SeedBubblePath.h"

#include <algorithm>
#include <cmath>

namespace sproutwar {

namespace seed_bubble_path {

namespace {

float Between(float low, float high, std::mt19937& random) {
    // An empty or reversed range gives its low end, because the distribution requires low not to
    // exceed high.
    if (high <= low) return low;
    return std::uniform_real_distribution<float>(low, high)(random);
}

eng::Vec2 CatmullRom(eng::Vec2 p0, eng::Vec2 p1, eng::Vec2 p2, eng::Vec2 p3, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    auto axis = [&](float a, float b, float c, float d) {
        // At t = 0 this reduces to b and at t = 1 to c, so the curve passes through p1 and p2; p0
        // and p3 only bend it.
        return 0.5f * (2.0f * b + (c - a) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                       (3.0f * b - a - 3.0f * c + d) * t3);
    };
    return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}

}  // namespace

std::vector<eng::Vec2> Waypoints(eng::Vec2 bottomLeft, eng::Vec2 topRight, std::mt19937& random,
                                 int& levels) {
    const float left = bottomLeft.x;
    const float right = topRight.x;
    const float bottom = bottomLeft.y;
    // One unit of sway each way, kept a unit inside the sides.
    const auto inside = [left, right](float x) {
        // The max keeps the bounds in order when the area is narrower than two units, since
        // std::clamp needs low not above high; x is then left + 1.
        return std::clamp(x, left + 1.0f, std::max(left + 1.0f, right - 1.0f));
    };
    levels = std::uniform_int_distribution<int>(2, 6)(random);
    const float h = (topRight.y - bottom) / static_cast<float>(levels);
    eng::Vec2 at{Between(left, right, random), bottom};
    std::vector<eng::Vec2> points{at};
    for (int i = 1; i <= levels; ++i) {
        const float x = inside(Between(at.x - 1.0f, at.x + 1.0f, random));
        const float middle = (at.x + x) * 0.5f;
        const float levelY = bottom + static_cast<float>(i) * h;
        // Keeps the middle point off both levels. A height of 12 with 4 levels gives h = 3 and
        // slack 0.75, so the first middle lies 0.75 to 2.25 above the bottom. With 2 levels the
        // range closes to the halfway height.
        const float slack = h / static_cast<float>(levels);
        points.push_back({inside(Between(middle - 2.0f, middle + 2.0f, random)),
                          Between(at.y + slack, levelY - slack, random)});
        at = {x, levelY};
        points.push_back(at);
    }
    return points;
}

std::vector<eng::Vec2> Smooth(const std::vector<eng::Vec2>& waypoints, int subdivisions) {
    if (waypoints.size() < 2 || subdivisions < 1) return waypoints;
    std::vector<eng::Vec2> curve;
    const std::size_t last = waypoints.size() - 1;
    for (std::size_t i = 0; i < last; ++i) {
        // The first and last segments have no outer neighbour, so the end waypoint stands in for
        // it.
        const eng::Vec2 p0 = waypoints[i == 0 ? 0 : i - 1];
        const eng::Vec2 p3 = waypoints[std::min(i + 2, last)];
        // Stops short of t = 1, which is the next segment's t = 0. Thus 13 waypoints at 10
        // subdivisions give 12 × 10 + 1 = 121 samples.
        for (int step = 0; step < subdivisions; ++step)
            curve.push_back(
                CatmullRom(p0, waypoints[i], waypoints[i + 1], p3,
                           static_cast<float>(step) / static_cast<float>(subdivisions)));
    }
    curve.push_back(waypoints.back());
    return curve;
}

std::vector<float> Distances(const std::vector<eng::Vec2>& curve) {
    std::vector<float> distances(curve.size(), 0.0f);
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const float dx = curve[i].x - curve[i - 1].x;
        const float dy = curve[i].y - curve[i - 1].y;
        distances[i] = distances[i - 1] + std::sqrt(dx * dx + dy * dy);
    }
    return distances;
}

eng::Vec2 PointAt(const std::vector<eng::Vec2>& curve, const std::vector<float>& distances,
                  float distance) {
    if (curve.empty()) return {};
    if (distance <= 0.0f) return curve.front();
    // For distances 0, 2, 5 and a distance of 3 this finds index 2, and t becomes 1/3.
    const auto after = std::lower_bound(distances.begin(), distances.end(), distance);
    if (after == distances.end()) return curve.back();
    const std::size_t i = static_cast<std::size_t>(after - distances.begin());
    // Keeps the reads at i - 1 below within the table.
    if (i == 0) return curve.front();
    const float span = distances[i] - distances[i - 1];
    const float t = span > 0.0f ? (distance - distances[i - 1]) / span : 1.0f;
    return {curve[i - 1].x + (curve[i].x - curve[i - 1].x) * t,
            curve[i - 1].y + (curve[i].y - curve[i - 1].y) * t};
}

}  // namespace seed_bubble_path

}  // namespace sproutwar

#pragma once

#include <array>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

struct MapData;

// A chapter's key bar: the fill of keys held, a marker per key milestone (its key count and a
// tick once reached) and the milestone chests, grey once reached. The stage-won panel and the
// map each show one.
class KeyProgressBar {
  public:
    static constexpr int kMilestones = 4;
    // The look of a reached chest (and of the map picture once the chapter's keys are held).
    static constexpr eng::Color kReached{102, 102, 102, 255};

    // Builds the bar, `width` wide, centred at `at` on `parent`.
    void Build(eng::Node& parent, eng::Vec2 at, float width);
    // Shows `keys` of `chapter` on it.
    void Show(const std::vector<MapData>& maps, int chapter, int keys);

    eng::Image* Fill() const { return PrgKey; }

  private:
    float BarWidth = 0.0f;
    eng::Image* PrgKey = nullptr;
    std::array<eng::Text*, kMilestones> TxtKeyLevel{};
    std::array<eng::Node*, kMilestones> GOTickKey{};
    std::array<eng::Node*, kMilestones> TfChapterProgress{};
    std::array<eng::Image*, kMilestones - 1> SkeBoxKey{};
};

}  // namespace sproutwar

#pragma once

#include <optional>
#include <vector>

#include "game/config/MapData.h"

namespace sproutwar {

// Chapter arithmetic over the chapter table. Keys are not a stored currency: the keys of a
// chapter are the stages completed in it, derived from the player's stage index.
namespace chapters {

// The number of key milestones every chapter has; the last one is the chapter's completion.
inline constexpr int kMilestoneCount = 4;

// The chapter holding `stage`: the first whose Key lies beyond it, 0 past every chapter.
int ChapterByStage(const std::vector<MapData>& maps, int stage);
// The first stage index of `chapter` (the previous chapter's Key), 0 for the first.
int FirstStage(const std::vector<MapData>& maps, int chapter);
// The 0-based stage number of `stage` within its chapter.
int StageInChapter(const std::vector<MapData>& maps, int stage);
// Keys the player at `currentStage` holds in `chapter`: for an earlier chapter more than its
// length, for a later one 0.
int KeysInChapter(const std::vector<MapData>& maps, int chapter, int currentStage);
// The keys of `chapter`'s last milestone (its completion); at least 1 so a bar can divide.
int KeysToComplete(const std::vector<MapData>& maps, int chapter);
// The milestone's KeyNeed, 0 for a milestone the table does not have.
int KeyNeed(const std::vector<MapData>& maps, int chapter, int milestone);
// The first milestone of `chapter` whose KeyNeed is exactly `keys`.
std::optional<int> MilestoneReachedAt(const std::vector<MapData>& maps, int chapter, int keys);

}  // namespace chapters

}  // namespace sproutwar

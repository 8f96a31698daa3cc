/*
 * Answers chapter questions from a table in which each row's Key is the stage index just past that
 * chapter. ChapterByStage takes the first row that lies beyond the stage, so the rows must stand
 * in ascending Key order. The Chapter helper gives null for an index outside the table, which
 * FirstStage and KeyNeed turn into 0.
 */
#include "game/progression/Chapters.h"

#include <algorithm>

namespace sproutwar {

namespace chapters {

namespace {

const MapData* Chapter(const std::vector<MapData>& maps, int chapter) {
    if (chapter < 0 || chapter >= static_cast<int>(maps.size())) return nullptr;
    return &maps[static_cast<size_t>(chapter)];
}

}  // namespace

int ChapterByStage(const std::vector<MapData>& maps, int stage) {
    for (size_t i = 0; i < maps.size(); ++i)
        if (maps[i].Key > stage) return static_cast<int>(i);
    return 0;
}

int FirstStage(const std::vector<MapData>& maps, int chapter) {
    const MapData* previous = Chapter(maps, chapter - 1);
    return previous ? previous->Key : 0;
}

// With Keys 10 and 25, stage 12 falls in chapter 1, which starts at 10, so the result is 2.
int StageInChapter(const std::vector<MapData>& maps, int stage) {
    return stage - FirstStage(maps, ChapterByStage(maps, stage));
}

int KeysInChapter(const std::vector<MapData>& maps, int chapter, int currentStage) {
    return std::max(0, currentStage - FirstStage(maps, chapter));
}

int KeysToComplete(const std::vector<MapData>& maps, int chapter) {
    return std::max(1, KeyNeed(maps, chapter, kMilestoneCount - 1));
}

int KeyNeed(const std::vector<MapData>& maps, int chapter, int milestone) {
    const MapData* map = Chapter(maps, chapter);
    if (!map || milestone < 0 || milestone >= static_cast<int>(map->KeyData.size())) return 0;
    return map->KeyData[static_cast<size_t>(milestone)].KeyNeed;
}

std::optional<int> MilestoneReachedAt(const std::vector<MapData>& maps, int chapter, int keys) {
    // The keys > 0 test keeps the 0 that KeyNeed gives for a missing milestone from counting as
    // reached.
    for (int i = 0; i < kMilestoneCount; ++i)
        if (KeyNeed(maps, chapter, i) == keys && keys > 0) return i;
    return std::nullopt;
}

}  // namespace chapters

}  // namespace sproutwar

/*
 * Keeps the paid key milestones as one bit mask per chapter in the record's ChapterMilestones, and
 * repairs progress fields that are out of range. The list may be shorter than the chapter table:
 * reading treats a missing entry as nothing claimed, and marking grows the list on demand.
 * ClampProgress changes the record in place, and logs and counts each repair.
 */
#include "game/progression/ChapterRecord.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "game/progression/Chapters.h"

namespace sproutwar {

namespace chapter_record {

namespace {

// With four milestones this is 15, the low four bits.
constexpr int kAllMilestones = (1 << chapters::kMilestoneCount) - 1;

bool ValidMilestone(int chapter, int milestone) {
    return chapter >= 0 && milestone >= 0 && milestone < chapters::kMilestoneCount;
}

void Report(const std::string& field, const std::string& was, const std::string& now) {
    eng::LogWarning("Player record: " + field + " " + was + " is out of range; using " + now);
}

}  // namespace

int ClaimedMask(const GameData& record, int chapter) {
    if (chapter < 0 || chapter >= static_cast<int>(record.ChapterMilestones.size())) return 0;
    return record.ChapterMilestones[static_cast<size_t>(chapter)];
}

bool IsMilestoneClaimed(const GameData& record, int chapter, int milestone) {
    // The range check comes first because shifting by a negative milestone is undefined. & binds
    // tighter than &&, so the tested bit is the whole right operand.
    return ValidMilestone(chapter, milestone) && (ClaimedMask(record, chapter) >> milestone) & 1;
}

void MarkMilestoneClaimed(GameData& record, int chapter, int milestone) {
    if (!ValidMilestone(chapter, milestone)) return;
    // Chapters skipped over by the growth get 0, nothing claimed.
    if (record.ChapterMilestones.size() <= static_cast<size_t>(chapter))
        record.ChapterMilestones.resize(static_cast<size_t>(chapter) + 1, 0);
    record.ChapterMilestones[static_cast<size_t>(chapter)] |= 1 << milestone;
}

int ClampProgress(GameData& record, std::size_t chapterCount) {
    int changed = 0;
    auto atLeastZero = [&changed](const std::string& field, int& value) {
        if (value >= 0) return;
        Report(field, std::to_string(value), "0");
        value = 0;
        ++changed;
    };
    atLeastZero("KeyNew", record.KeyNew);
    atLeastZero("UnclaimedGem", record.UnclaimedGem);
    for (size_t i = 0; i < record.UnclaimedBoosters.size(); ++i)
        atLeastZero("UnclaimedBoosters[" + std::to_string(i) + "]", record.UnclaimedBoosters[i]);
    // Written as a negated >= so that NaN, which fails the comparison, is reset too.
    if (!(record.UnclaimedGold >= 0.0) || std::isinf(record.UnclaimedGold)) {
        Report("UnclaimedGold", std::to_string(record.UnclaimedGold), "0");
        record.UnclaimedGold = 0.0;
        ++changed;
    }
    // Cutting first keeps the flags of dropped chapters from being repaired and counted again
    // below.
    if (record.ChapterMilestones.size() > chapterCount) {
        Report("ChapterMilestones", std::to_string(record.ChapterMilestones.size()) + " chapters",
               std::to_string(chapterCount));
        record.ChapterMilestones.resize(chapterCount);
        ++changed;
    }
    for (size_t i = 0; i < record.ChapterMilestones.size(); ++i) {
        int& flags = record.ChapterMilestones[i];
        if ((flags & ~kAllMilestones) == 0) continue;
        // 21 keeps only its low four bits and becomes 5, while a negative value loses all its
        // flags.
        const int kept = flags < 0 ? 0 : flags & kAllMilestones;
        Report("ChapterMilestones[" + std::to_string(i) + "]", std::to_string(flags),
               std::to_string(kept));
        flags = kept;
        ++changed;
    }
    return changed;
}

}  // namespace chapter_record

}  // namespace sproutwar

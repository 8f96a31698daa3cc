#pragma once

#include <cstddef>

#include "game/core/GameData.h"

namespace sproutwar {

// The record's side of the chapters: which key milestones have been paid, and the repair of
// progress fields a damaged or edited record may hold out of range.
namespace chapter_record {

bool IsMilestoneClaimed(const GameData& record, int chapter, int milestone);
void MarkMilestoneClaimed(GameData& record, int chapter, int milestone);
// The milestones of `chapter` paid so far, one bit per milestone (bit 0 the first).
int ClaimedMask(const GameData& record, int chapter);

// Brings golden keys, milestone flags and the unclaimed reward back into range, logging each
// field it changes: negative amounts become 0, flags keep only the bits of real milestones,
// and flags of chapters the table does not have are dropped. Returns how many changed.
int ClampProgress(GameData& record, std::size_t chapterCount);

}  // namespace chapter_record

}  // namespace sproutwar

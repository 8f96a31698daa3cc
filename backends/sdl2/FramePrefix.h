#pragma once

#include <cstddef>

#include "engine/DrawList.h"

namespace sdlb {

// A place in a frame's DrawList: the commands before `command`, plus the first `indices`
// indices (whole triangles) of that command when it is a triangle batch.
struct FramePosition {
    size_t command = 0;
    size_t indices = 0;

    bool operator==(const FramePosition&) const = default;
    bool IsStart() const { return command == 0 && indices == 0; }
};

// How far two frames draw exactly the same thing from their start: the lane, the scenery and
// the empty slots come first in drawing order and rarely change, so that part of a frame can
// be kept as a picture. Triangles are compared one by one (their indices and the vertices
// they use), so a batch that runs on from the scenery into moving things still shares its
// unchanged start. `limit` bounds the search (the end of a kept prefix).
FramePosition CommonPrefix(const eng::DrawList& a, const eng::DrawList& b);
FramePosition CommonPrefix(const eng::DrawList& a, const eng::DrawList& b, FramePosition limit);

// The end of the whole frame, as a position.
FramePosition EndOf(const eng::DrawList& list);

// Copies the part of `list` before `end` into `out` (a frame of its own).
void CopyPrefix(const eng::DrawList& list, FramePosition end, eng::DrawList& out);

// The share of the frame's triangles that come before `end`, 0..1.
float TriangleShare(const eng::DrawList& list, FramePosition end);

}  // namespace sdlb

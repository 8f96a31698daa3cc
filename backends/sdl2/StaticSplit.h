#pragma once

#include <cstddef>
#include <vector>

#include "engine/DrawList.h"

namespace sdlb {

// A place in a frame's DrawList: the commands before `command`, plus the first `indices`
// indices (whole triangles) of that command when it is a triangle batch.
struct FramePosition {
    size_t command = 0;
    size_t indices = 0;

    bool operator==(const FramePosition&) const = default;
};

// Which part of a frame can be kept as a picture. The region runs from the frame's start to
// `end`; inside it, the triangles and texts marked live are drawn afresh every frame, on top
// of the picture of everything else in the region. A piece is live when it differs between
// frames (a swaying flower, a plant's idle breath) or lies over a live piece it was drawn
// after: drawing the picture first and the live pieces later then gives the same image, as
// nothing the picture holds was meant to cover them.
struct StaticSplit {
    FramePosition end;
    std::vector<std::vector<bool>> live;  // per command of the region: per triangle, or {text}
    size_t keptTriangles = 0;
    size_t liveTriangles = 0;

    bool IsLive(size_t command, size_t triangle) const;
    // The share of the frame's triangles the picture holds, 0..1.
    float KeptShare(const eng::DrawList& frame) const;
};

// Splits `frame` by comparing it with the frame before it. Pieces live in `prior` (the
// split in use until now) stay live where the frames line up, so what moves now and then
// does not make the picture drawn again each time it moves.
StaticSplit SplitStatic(const eng::DrawList& frame, const eng::DrawList& previous,
                        const StaticSplit& prior);

// Whether `frame` still draws exactly what the picture holds: the kept pieces of the region
// are the same as in `kept` (a copy of the region of the frame the picture was made from).
bool MatchesKept(const eng::DrawList& frame, const eng::DrawList& kept, const StaticSplit& split);

// Copies the region of `list` before `end` into `out` (a frame of its own).
void CopyRegion(const eng::DrawList& list, FramePosition end, eng::DrawList& out);

}  // namespace sdlb

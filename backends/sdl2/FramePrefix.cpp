/*
 * Compares two frames' draw lists from the start, copies the part before a position and weighs
 * that part by its triangles. A position can fall inside a triangle batch, so comparing, copying
 * and counting all treat the command it names apart from the ones before it.
 */
#include "backends/sdl2/FramePrefix.h"

#include <algorithm>

namespace sdlb {

namespace {

using eng::DrawCommand;

bool SameVertex(const eng::DrawVertex& a, const eng::DrawVertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color == b.color;
}

bool SameClip(const DrawCommand& a, const DrawCommand& b) {
    if (a.hasClip != b.hasClip) return false;
    return !a.hasClip || (a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.w == b.clip.w &&
                          a.clip.h == b.clip.h);
}

bool SameText(const DrawCommand& a, const DrawCommand& b) {
    return a.text == b.text && a.anchor.x == b.anchor.x && a.anchor.y == b.anchor.y &&
           a.pixelSize == b.pixelSize && a.color == b.color && a.align == b.align &&
           a.maxWidth == b.maxWidth && a.bold == b.bold && a.outline == b.outline;
}

// The number of leading indices (whole triangles) of two batches that draw the same.
size_t SharedIndices(const DrawCommand& a, const DrawCommand& b, size_t limit) {
    // Grows in steps of three, so the result ends on a whole triangle: a limit of 7 gives at most
    // 6.
    size_t shared = 0;
    limit = std::min({limit, a.indices.size(), b.indices.size()});
    while (shared + 3 <= limit) {
        for (size_t corner = shared; corner < shared + 3; ++corner) {
            uint32_t ia = a.indices[corner], ib = b.indices[corner];
            // Both the index and the vertex it points at must match, since a vertex can move while
            // the indices stay the same.
            if (ia != ib || !SameVertex(a.vertices[ia], b.vertices[ib])) return shared;
        }
        shared += 3;
    }
    return shared;
}

}  // namespace

FramePosition EndOf(const eng::DrawList& list) {
    return {list.Commands().size(), 0};
}

FramePosition CommonPrefix(const eng::DrawList& a, const eng::DrawList& b) {
    return CommonPrefix(a, b, EndOf(a));
}

FramePosition CommonPrefix(const eng::DrawList& a, const eng::DrawList& b, FramePosition limit) {
    // The clear colour lies under everything, so a different one leaves nothing to share.
    if (a.clearColor != b.clearColor) return {};
    const auto& left = a.Commands();
    const auto& right = b.Commands();
    // One more than limit.command, because the limit may reach into that command.
    size_t count = std::min({left.size(), right.size(), limit.command + 1});
    for (size_t i = 0; i < count; ++i) {
        const DrawCommand& x = left[i];
        const DrawCommand& y = right[i];
        bool last = i == limit.command;
        if (last && limit.indices == 0) return limit;
        if (x.kind != y.kind || !SameClip(x, y)) return {i, 0};
        if (x.kind == DrawCommand::Kind::Text) {
            if (!SameText(x, y)) return {i, 0};
            continue;
        }
        // Asking for the longer batch makes an unequal length show up: 6 and 9 indices with the
        // same first 6 give {i, 6}.
        size_t wanted = last ? limit.indices : std::max(x.indices.size(), y.indices.size());
        size_t shared = SharedIndices(x, y, wanted);
        if (shared < wanted || x.indices.size() != y.indices.size()) return {i, shared};
    }
    return {count, 0};
}

// Rebuilt through the list's own calls: consecutive commands differ in kind or clip, so the
// copy has the same commands as the original.
void CopyPrefix(const eng::DrawList& list, FramePosition end, eng::DrawList& out) {
    out.Clear();
    out.clearColor = list.clearColor;
    const auto& commands = list.Commands();
    for (size_t i = 0; i <= end.command && i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        bool partial = i == end.command;
        if (partial && end.indices == 0) break;
        out.SetClip(command.hasClip, command.clip);
        if (command.kind == DrawCommand::Kind::Text) {
            out.AddText(command);
        } else if (partial) {
            // Only the indices are cut; all vertices go along, so the kept indices still point at
            // the right ones.
            std::vector<uint32_t> indices(command.indices.begin(),
                                          command.indices.begin() + end.indices);
            out.AddTriangles(command.vertices, indices);
        } else {
            out.AddTriangles(command.vertices, command.indices);
        }
    }
    // Leaves no clip behind for whatever is added to out next.
    out.SetClip(false, {});
}

// Counts indices, three to a triangle, which gives the same ratio. With batches of 30 and 60
// indices, a position of {1, 15} gives 45 / 90 = 0.5; a list without triangles gives 0.
float TriangleShare(const eng::DrawList& list, FramePosition end) {
    size_t before = 0, total = 0;
    const auto& commands = list.Commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        size_t indices = commands[i].indices.size();
        total += indices;
        if (i < end.command)
            before += indices;
        else if (i == end.command)
            before += std::min(indices, end.indices);
    }
    return total == 0 ? 0.0f : static_cast<float>(before) / static_cast<float>(total);
}

}  // namespace sdlb

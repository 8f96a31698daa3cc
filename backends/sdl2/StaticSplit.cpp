/*
 * Compares two frames from their first command on and sorts what they share into kept and live
 * pieces. SplitStatic does the sorting and stops where the lists no longer line up; CopyRegion
 * copies that stretch, and MatchesKept later checks new frames against the copy. Pieces are taken
 * in draw order, because one that lies over a live piece has to turn live too, which CoverGrid
 * finds from the cells marked so far. Frames are matched by position alone, so an insertion shifts
 * everything after it.
 */
#include "backends/sdl2/StaticSplit.h"

#include <algorithm>
#include <bitset>

namespace sdlb {

namespace {

using eng::DrawCommand;

// Positions are compared exactly, so the smallest movement counts as a change.
bool SameVertex(const eng::DrawVertex& a, const eng::DrawVertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.color == b.color;
}

bool SameClip(const DrawCommand& a, const DrawCommand& b) {
    if (a.hasClip != b.hasClip) return false;
    // The rectangles are compared only when both commands clip; without a clip their values do not
    // matter.
    return !a.hasClip || (a.clip.x == b.clip.x && a.clip.y == b.clip.y && a.clip.w == b.clip.w &&
                          a.clip.h == b.clip.h);
}

bool SameText(const DrawCommand& a, const DrawCommand& b) {
    return a.text == b.text && a.anchor.x == b.anchor.x && a.anchor.y == b.anchor.y &&
           a.pixelSize == b.pixelSize && a.color == b.color && a.align == b.align &&
           a.maxWidth == b.maxWidth && a.bold == b.bold && a.outline == b.outline;
}

bool SamePicture(const DrawCommand& a, const DrawCommand& b) {
    if (a.pixels != b.pixels || a.vertices.size() != b.vertices.size()) return false;
    for (size_t i = 0; i < a.vertices.size(); ++i)
        if (!SameVertex(a.vertices[i], b.vertices[i])) return false;
    return true;
}

// Texts and pictures are single pieces: kept or live as a whole.
bool SamePiece(const DrawCommand& a, const DrawCommand& b) {
    return a.kind == DrawCommand::Kind::Text ? SameText(a, b) : SamePicture(a, b);
}

bool IsPiece(const DrawCommand& command) {
    return command.kind != DrawCommand::Kind::Triangles;
}

// `first` is a position in the index list, not a triangle number. The index values must agree as
// well as the vertices, so a triangle that looks the same but uses other vertex slots counts as
// changed.
bool SameTriangle(const DrawCommand& a, const DrawCommand& b, size_t first) {
    for (size_t corner = first; corner < first + 3; ++corner) {
        uint32_t ia = a.indices[corner], ib = b.indices[corner];
        if (ia != ib || !SameVertex(a.vertices[ia], b.vertices[ib])) return false;
    }
    return true;
}

// Where live pieces are, in cells of the canvas: coarse, so a test costs a few bit reads.
class CoverGrid {
  public:
    static constexpr float kCell = 32.0f;
    static constexpr int kColumns = 35;  // 1080 / 32, rounded up
    static constexpr int kRows = 61;     // 1920 / 32, rounded up

    // Marks the box (canvas pixels) when `mark`, and says whether it touched a marked cell.
    bool Touch(eng::Rect box, bool mark) {
        // Both end cells are included: a box from x 30 to 40 covers columns 0 and 1.
        int x0 = Cell(box.x, kColumns), x1 = Cell(box.x + box.w, kColumns);
        int y0 = Cell(box.y, kRows), y1 = Cell(box.y + box.h, kRows);
        bool touched = false;
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) {
                // Read before the cell is marked, so a box never counts its own marks as a touch.
                touched = touched || cells_[y * kColumns + x];
                if (mark) cells_[y * kColumns + x] = true;
            }
        }
        return touched;
    }

  private:
    // Positions off the canvas fall into the edge cells, so x -100 gives column 0 and y 1920 gives
    // row 60, the last. This also keeps the bitset index in range.
    static int Cell(float pixels, int count) {
        return std::clamp(static_cast<int>(pixels / kCell), 0, count - 1);
    }
    std::bitset<kColumns * kRows> cells_;
};

eng::Rect TriangleBox(const DrawCommand& command, size_t first) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (size_t corner = first; corner < first + 3; ++corner) {
        eng::Vec2 p = command.vertices[command.indices[corner]].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// A generous box for a text, whose glyphs are only measured when drawn: every byte as wide
// as the font is high, several lines when it wraps.
eng::Rect TextBox(const DrawCommand& text) {
    // The box reaches a full width to both sides of the anchor, so it does not depend on the
    // alignment. Ten bytes at 20 pixels without a maximum width give 400 by 40; with a maximum
    // width of 300 they give 600 by 120.
    float width = text.maxWidth > 0.0f ? text.maxWidth
                                       : static_cast<float>(text.text.size()) * text.pixelSize;
    float height = text.pixelSize * (text.maxWidth > 0.0f ? 6.0f : 2.0f);
    float left = text.anchor.x - width;
    return {left, text.anchor.y - height * 0.5f, width * 2.0f, height};
}

eng::Rect PictureBox(const DrawCommand& picture) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const eng::DrawVertex& corner : picture.vertices) {
        x0 = std::min(x0, corner.position.x), y0 = std::min(y0, corner.position.y);
        x1 = std::max(x1, corner.position.x), y1 = std::max(y1, corner.position.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

eng::Rect PieceBox(const DrawCommand& piece) {
    return piece.kind == DrawCommand::Kind::Text ? TextBox(piece) : PictureBox(piece);
}

// Marks one piece live when it changed, was live before, or lies over a live piece.
bool MarkPiece(bool changed, bool wasLive, eng::Rect box, CoverGrid& grid) {
    // Live pieces are drawn after the picture is copied, so a kept piece that belongs above one
    // would end up beneath it. Turning it live keeps the order.
    bool live = changed || wasLive;
    bool over = grid.Touch(box, live);
    if (!live && over) {
        // The first Touch left no marks because the piece was not yet live. Marking it now makes
        // later pieces over it live in turn.
        grid.Touch(box, true);
        live = true;
    }
    return live;
}

}  // namespace

bool StaticSplit::IsLive(size_t command, size_t triangle) const {
    // Anything out of range is not live, so an empty split works as a prior that holds nothing
    // back.
    return command < live.size() && triangle < live[command].size() && live[command][triangle];
}

float StaticSplit::KeptShare(const eng::DrawList& frame) const {
    size_t total = 0;
    // The total covers the whole frame, including triangles after the region: 600 kept out of 1500
    // give 0.4. A frame without triangles gives 0 and so is never worth keeping.
    for (const DrawCommand& command : frame.Commands()) total += command.indices.size() / 3;
    return total == 0 ? 0.0f : static_cast<float>(keptTriangles) / static_cast<float>(total);
}

StaticSplit SplitStatic(const eng::DrawList& frame, const eng::DrawList& previous,
                        const StaticSplit& prior) {
    StaticSplit split;
    if (frame.clearColor != previous.clearColor) return split;
    const auto& now = frame.Commands();
    const auto& before = previous.Commands();
    CoverGrid grid;
    size_t count = std::min(now.size(), before.size());
    for (size_t i = 0; i < count; ++i) {
        const DrawCommand& x = now[i];
        const DrawCommand& y = before[i];
        if (x.kind != y.kind || !SameClip(x, y)) {
            // Command i gets no entry in `live`, so the region ends just before it.
            split.end = {i, 0};
            return split;
        }
        std::vector<bool>& live = split.live.emplace_back();
        if (IsPiece(x)) {
            live.push_back(MarkPiece(!SamePiece(x, y), prior.IsLive(i, 0), PieceBox(x), grid));
            continue;
        }
        // When the counts differ only the common start is compared. With 18 indices now and 12
        // before, four triangles are shared and the region ends at {i, 12}; the remaining six
        // indices are left for the drawing after the region.
        size_t shared = std::min(x.indices.size(), y.indices.size()) / 3;
        live.resize(shared);
        for (size_t t = 0; t < shared; ++t) {
            live[t] = MarkPiece(!SameTriangle(x, y, t * 3), prior.IsLive(i, t),
                                TriangleBox(x, t * 3), grid);
            ++(live[t] ? split.liveTriangles : split.keptTriangles);
        }
        if (x.indices.size() != y.indices.size()) {
            split.end = {i, shared * 3};
            return split;
        }
    }
    split.end = {count, 0};
    return split;
}

bool MatchesKept(const eng::DrawList& frame, const eng::DrawList& kept, const StaticSplit& split) {
    if (frame.clearColor != kept.clearColor) return false;
    const auto& now = frame.Commands();
    const auto& then = kept.Commands();
    size_t regionCommands = split.live.size();
    if (now.size() < regionCommands || then.size() < regionCommands) return false;
    for (size_t i = 0; i < regionCommands; ++i) {
        const DrawCommand& x = now[i];
        const DrawCommand& y = then[i];
        if (x.kind != y.kind || !SameClip(x, y)) return false;
        if (IsPiece(x)) {
            // Live pieces may change freely, as they are drawn anew from each frame; only a
            // changed kept piece makes the picture stale.
            if (!split.IsLive(i, 0) && !SamePiece(x, y)) return false;
            continue;
        }
        size_t triangles = split.live[i].size();
        if (x.indices.size() < triangles * 3) return false;
        // Only the last command of the region can be partial. With the end at {2, 12}, command 2
        // needs at least 12 indices and may have more, while commands 0 and 1 need exactly the
        // kept count: extra triangles there would be neither in the picture nor drawn after the
        // region.
        bool whole = i + 1 < regionCommands || split.end.command > i;
        if (whole && x.indices.size() != y.indices.size()) return false;
        for (size_t t = 0; t < triangles; ++t)
            if (!split.live[i][t] && !SameTriangle(x, y, t * 3)) return false;
    }
    return true;
}

// Rebuilt through the list's own calls: consecutive commands differ in kind or clip, so the
// copy has the same commands as the original.
void CopyRegion(const eng::DrawList& list, FramePosition end, eng::DrawList& out) {
    out.Clear();
    out.clearColor = list.clearColor;
    const auto& commands = list.Commands();
    for (size_t i = 0; i <= end.command && i < commands.size(); ++i) {
        const DrawCommand& command = commands[i];
        bool partial = i == end.command;
        // An end at index 0 means that nothing of this command belongs to the region.
        if (partial && end.indices == 0) break;
        out.SetClip(command.hasClip, command.clip);
        if (command.kind == DrawCommand::Kind::Text) {
            out.AddText(command);
        } else if (command.kind == DrawCommand::Kind::Picture) {
            // Reads four corners unchecked, so a picture command must have at least four vertices.
            out.AddPicture(command.pixels, {command.vertices[0], command.vertices[1],
                                            command.vertices[2], command.vertices[3]});
        } else if (partial) {
            // Only the indices are cut. The vertices go in whole, since a remaining index may
            // point anywhere among them.
            std::vector<uint32_t> indices(command.indices.begin(),
                                          command.indices.begin() + end.indices);
            out.AddTriangles(command.vertices, indices);
        } else {
            out.AddTriangles(command.vertices, command.indices);
        }
    }
    // Keeps the last command's clip from staying set on the list.
    out.SetClip(false, {});
}

}  // namespace sdlb

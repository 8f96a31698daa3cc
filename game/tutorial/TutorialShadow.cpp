/*
 * Splits the screen around the openings into dim rectangles and answers whether a point lies on
 * one of them. Each cut rebuilds the rectangle list, then lays a pool of image nodes over it,
 * making new nodes only when the pool is too small. The cover test reads the same list, so it
 * matches the layout of the last cut.
 */
#include "game/tutorial/TutorialShadow.h"

#include <algorithm>
#include <optional>

#include "engine/Node.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"

namespace sproutwar {

namespace {

constexpr eng::Rect kScreen{-eng::kCanvasWidth * 0.5f / eng::kPixelsPerUnit,
                            -eng::kCanvasHeight * 0.5f / eng::kPixelsPerUnit,
                            eng::kCanvasWidth / eng::kPixelsPerUnit,
                            eng::kCanvasHeight / eng::kPixelsPerUnit};

// Sorted, distinct cut positions along one axis, both screen edges included. From -5 to 5 with a
// hole from 3 to 7, the far edge is clamped to 5 and the result is -5, 3, 5. A hole wholly off
// screen collapses onto an edge and adds no cut.
std::vector<float> Cuts(float from, float to, const std::vector<eng::Rect>& holes, bool alongX) {
    std::vector<float> cuts{from, to};
    for (const eng::Rect& hole : holes) {
        const float low = alongX ? hole.x : hole.y;
        const float high = low + (alongX ? hole.w : hole.h);
        cuts.push_back(std::clamp(low, from, to));
        cuts.push_back(std::clamp(high, from, to));
    }
    std::sort(cuts.begin(), cuts.end());
    // `unique` drops only adjacent equals, so the sort must come first; without this step, shared
    // edges would give cells of zero size.
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    return cuts;
}

bool InAnyHole(eng::Vec2 point, const std::vector<eng::Rect>& holes) {
    return std::any_of(holes.begin(), holes.end(),
                       [point](const eng::Rect& hole) { return hole.Contains(point); });
}

}  // namespace

eng::Image& TutorialShadow::Piece(size_t index) {
    while (pieces_.size() <= index) {
        eng::Image* piece = eng::build::AddImage(layer_, "Dim", {}, {});
        piece->color = kDim;
        piece->cornerRadius = 0.0f;
        // Pieces made after a `SetBlocks` call must take the current setting, as that call reaches
        // only those already in the pool.
        piece->raycastTarget = blocks_;
        pieces_.push_back(piece);
    }
    return *pieces_[index];
}

// The screen is cut along every opening's edges into a grid; the cells outside the openings
// are dimmed, neighbours in a row joined into one rectangle.
void TutorialShadow::Cut(const std::vector<eng::Rect>& holes) {
    const std::vector<float> xs = Cuts(kScreen.x, kScreen.x + kScreen.w, holes, true);
    const std::vector<float> ys = Cuts(kScreen.y, kScreen.y + kScreen.h, holes, false);
    shown_.clear();
    for (size_t row = 0; row + 1 < ys.size(); ++row) {
        std::optional<size_t> runStart;
        for (size_t column = 0; column + 1 < xs.size(); ++column) {
            // Hole edges are cut lines, so a cell lies wholly inside or outside each hole and its
            // centre can answer for all of it.
            const eng::Vec2 centre{(xs[column] + xs[column + 1]) * 0.5f,
                                   (ys[row] + ys[row + 1]) * 0.5f};
            const bool open = InAnyHole(centre, holes);
            if (!open && !runStart) runStart = column;
            const bool last = column + 2 == xs.size();
            if (runStart && (open || last)) {
                // `end` is the cut that closes the run: the open cell's left edge, or the right
                // edge of the last column. With cuts -5, -1, 2, 5 and a hole from -1 to 2, the row
                // gives -5 to -1 and 2 to 5.
                const size_t end = open ? column : column + 1;
                shown_.push_back(
                    {xs[*runStart], ys[row], xs[end] - xs[*runStart], ys[row + 1] - ys[row]});
                runStart.reset();
            }
        }
    }
    // Runs to the larger count so that pieces left from a cut with more rectangles are switched
    // off: going from 8 to 4 hides pieces 4 to 7.
    for (size_t i = 0; i < std::max(shown_.size(), pieces_.size()); ++i) {
        eng::Image& piece = Piece(i);
        const bool used = i < shown_.size();
        piece.node()->SetActive(used);
        if (!used) continue;
        const eng::Rect& rect = shown_[i];
        piece.node()->SetWorldPosition({rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f});
        piece.node()->size = {rect.w, rect.h};
    }
}

void TutorialShadow::SetBlocks(bool blocks) {
    blocks_ = blocks;
    for (eng::Image* piece : pieces_) piece->raycastTarget = blocks;
}

// False everywhere before the first `Cut`, and independent of whether the layer blocks presses.
bool TutorialShadow::Covers(eng::Vec2 world) const {
    return std::any_of(shown_.begin(), shown_.end(),
                       [world](const eng::Rect& rect) { return rect.Contains(world); });
}

}  // namespace sproutwar

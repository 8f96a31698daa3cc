/*
 * Takes the labels the engine would draw now, with their drawn rectangles and layers, and tests
 * them against the rules, first one by one and then in pairs. The result is plain text lines, so
 * the caller decides what counts as a failure. Nothing here steps the engine, so pending changes
 * must have taken effect before the call.
 */
#include "tests/game/ui/LayoutCheck.h"

#include <algorithm>
#include <sstream>

#include "engine/DrawOrder.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"

namespace layout_check {

namespace {

// The label pointer is not owned, so a Shown must not outlive its node.
struct Shown {
    const eng::Text* label = nullptr;
    eng::Rect drawn;
    int layer = 0;
};

std::string Describe(const Shown& shown) {
    return shown.label->node()->Path() + " \"" + shown.label->text + "\"";
}

// Three significant digits, not decimals: 10.84 prints as 10.8, so two edges that differ slightly
// can read the same.
std::string Describe(const eng::Rect& r) {
    std::ostringstream out;
    out.precision(3);
    out << "[" << r.x << ", " << r.y << " .. " << r.x + r.w << ", " << r.y + r.h << "]";
    return out.str();
}

// A side shorter than twice `by` becomes zero rather than negative, and Overlap then finds
// nothing.
eng::Rect Shrunk(const eng::Rect& r, float by) {
    return {r.x + by, r.y + by, std::max(0.0f, r.w - 2 * by), std::max(0.0f, r.h - 2 * by)};
}

bool Inside(const eng::Rect& inner, const eng::Rect& outer, float tolerance) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.x + inner.w <= outer.x + outer.w + tolerance &&
           inner.y + inner.h <= outer.y + outer.h + tolerance;
}

// Rectangles that merely touch share no area and do not overlap.
bool Overlap(const eng::Rect& a, const eng::Rect& b) {
    const eng::Rect common = a.Intersect(b);
    return common.w > 0.0f && common.h > 0.0f;
}

// The walk starts at the node itself, so its own name counts too.
bool OwnedBy(const eng::Node& node, const std::vector<std::string>& owners) {
    for (const eng::Node* at = &node; at; at = at->Parent())
        if (std::find(owners.begin(), owners.end(), at->Name()) != owners.end()) return true;
    return false;
}

std::vector<Shown> ShownTexts(eng::Engine& engine) {
    std::vector<Shown> shown;
    for (const eng::DrawItem& item : eng::CollectDrawOrder(engine)) {
        if (item.alpha <= 0.0f) continue;
        for (const auto& component : item.node->Components()) {
            const auto* label = dynamic_cast<const eng::Text*>(component.get());
            // A label can be invisible by its own colour even when its draw item is not faded out.
            if (!label || !label->IsActiveAndEnabled() || label->text.empty() ||
                label->color.a == 0)
                continue;
            shown.push_back({label, label->DrawnRect(), item.layer});
        }
    }
    return shown;
}

}  // namespace

std::vector<std::string> Problems(eng::Engine& engine, const Rules& rules) {
    const eng::Rect screen{-eng::kCanvasWidth * 0.5f / eng::kPixelsPerUnit,
                           -eng::kCanvasHeight * 0.5f / eng::kPixelsPerUnit,
                           eng::kCanvasWidth / eng::kPixelsPerUnit,
                           eng::kCanvasHeight / eng::kPixelsPerUnit};
    const std::vector<Shown> texts = ShownTexts(engine);
    std::vector<std::string> problems;
    for (const Shown& text : texts) {
        const eng::Node& node = *text.label->node();
        // Without a box the edge checks are skipped, but the label still takes part in the pair
        // loop below.
        if (!text.label->HasBox()) {
            problems.push_back(Describe(text) + " has no box to fit in");
            continue;
        }
        if (!Inside(text.drawn, node.WorldRect(), rules.tolerance))
            problems.push_back(Describe(text) + " overflows its box: " + Describe(text.drawn) +
                               " outside " + Describe(node.WorldRect()));
        if (!Inside(text.drawn, screen, rules.tolerance))
            problems.push_back(Describe(text) + " runs off the screen: " + Describe(text.drawn));
        // Owners of a strip are excused from this check alone; box, screen and overlap rules still
        // hold for them.
        if (OwnedBy(node, rules.reservedOwners)) continue;
        for (const eng::Rect& strip : rules.reserved)
            if (Overlap(Shrunk(text.drawn, rules.tolerance), strip))
                problems.push_back(Describe(text) +
                                   " sits under a reserved strip: " + Describe(text.drawn));
    }
    for (size_t a = 0; a < texts.size(); ++a) {
        for (size_t b = a + 1; b < texts.size(); ++b) {
            if (texts[a].layer != texts[b].layer) continue;  // a panel covers what is below
            // Both sides shrink, so two texts may share up to twice the tolerance, 0.02 by
            // default.
            if (Overlap(Shrunk(texts[a].drawn, rules.tolerance),
                        Shrunk(texts[b].drawn, rules.tolerance)))
                problems.push_back(Describe(texts[a]) + " overlaps " + Describe(texts[b]));
        }
    }
    return problems;
}

}  // namespace layout_check

/*
 * Measures, fits and draws a label. Size queries go through one cached fit, which is worked out
 * again when its stored inputs or the metrics generation no longer match. The text, its backing
 * plate and its drawn rectangle all read that fit, so they agree on height and extent. Measuring
 * converts world units to pixels and back, and adds room for the outline.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/Tint.h"

namespace eng {

namespace {

// A step that still left the text too big (glyph hinting, a different line break) is
// followed by one at least this much smaller.
constexpr float kRetryShrink = 0.96f;
// Aims slightly below the exact ratio, so rounding is less likely to leave the text just over the
// edge.
constexpr float kShrinkMargin = 0.995f;
constexpr int kMaxFitSteps = 32;

// A box side of zero or less sets no limit on that axis.
bool Fits(Vec2 drawn, Vec2 box) {
    constexpr float kSlack = 1e-3f;
    return (box.x <= 0.0f || drawn.x <= box.x + kSlack) &&
           (box.y <= 0.0f || drawn.y <= box.y + kSlack);
}

}  // namespace

bool Text::FitIsCurrent() const {
    const Vec2 box = node() ? node()->size : Vec2{};
    // Everything stored by CurrentFit is compared here, so a new input that affects the size
    // belongs in both places. The text comes last, because any earlier difference spares comparing
    // the strings.
    return fit_.generation == TextMetrics::Generation() && fit_.height == height &&
           fit_.box.x == box.x && fit_.box.y == box.y && fit_.wrapWidth == wrapWidth &&
           fit_.minHeight == minHeight && fit_.bold == bold && fit_.outlined == Outlined() &&
           fit_.bestFit == bestFit && fit_.text == text;
}

void Text::Draw(Painter& painter) {
    if (text.empty()) return;
    const Color tint = inheritTint ? InheritedTint(*node()) : Color::White();
    // Drawn before the text so that the plate lies behind it.
    if (backing.a > 0) DrawBacking(painter, backing * tint);
    painter.Text(text, Anchor(), FittedHeight(), color * tint, alignment, WrapFor(FittedHeight()),
                 bold, outline * tint);
}

void Text::DrawBacking(Painter& painter, Color plate) const {
    const Vec2 size = DrawnSize();
    const float pad = FittedHeight() * kBackingPadShare;
    const float halfWidth = node()->size.x * 0.5f;
    float centre = 0.0f;
    // The plate follows the glyphs to their edge: in a node 10 wide, left-aligned text 4 wide is
    // centred at -5 + 2 = -3.
    if (alignment == TextAlign::Left) centre = -halfWidth + size.x * 0.5f;
    if (alignment == TextAlign::Right) centre = halfWidth - size.x * 0.5f;
    // Each side gets a full pad, but the top and bottom only half of one.
    const Vec2 plateSize{size.x + 2.0f * pad, size.y + pad};
    painter.RoundRect({centre, 0.0f}, plateSize, std::min(plateSize.x, plateSize.y) * 0.3f, plate);
}

float Text::FittedHeight() const {
    return CurrentFit().fittedHeight;
}

Vec2 Text::DrawnSize() const {
    return CurrentFit().drawnSize;
}

bool Text::HasBox() const {
    return node() && node()->size.x > 0.0f && node()->size.y > 0.0f;
}

Rect Text::DrawnRect() const {
    const Vec2 size = DrawnSize();
    const float halfWidth = node()->size.x * 0.5f;
    float left = -size.x * 0.5f;
    if (alignment == TextAlign::Left) left = -halfWidth;
    if (alignment == TextAlign::Right) left = halfWidth - size.x;
    const Affine world = node()->WorldMatrix();
    const Vec2 a = world.Apply({left, -size.y * 0.5f});
    const Vec2 b = world.Apply({left + size.x, size.y * 0.5f});
    // A negative scale swaps the corners, so the minimum and absolute values keep the origin at
    // the lower one and the size positive.
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Vec2 Text::Measure(float glyphHeight) const {
    if (text.empty()) return {};
    const Vec2 pixels = TextMetrics::Current().Measure(text, glyphHeight * kPixelsPerUnit, bold,
                                                       WrapFor(glyphHeight) * kPixelsPerUnit);
    // The outline adds its width on both sides, hence the factor of two.
    const float outlinePixels =
        Outlined() ? 2.0f * glyphHeight * kPixelsPerUnit * kTextOutlineShare : 0.0f;
    return {(pixels.x + outlinePixels) / kPixelsPerUnit,
            (pixels.y + outlinePixels) / kPixelsPerUnit};
}

// Measured again only when something that changes the size changed; checking that copies
// nothing, as it runs for every label every frame.
const Text::Fit& Text::CurrentFit() const {
    if (FitIsCurrent()) return fit_;
    Fit wanted;
    wanted.text = text;
    wanted.height = height;
    wanted.box = node() ? node()->size : Vec2{};
    wanted.wrapWidth = wrapWidth;
    wanted.minHeight = minHeight;
    wanted.bold = bold;
    wanted.outlined = Outlined();
    wanted.bestFit = bestFit;
    wanted.generation = TextMetrics::Generation();

    float glyphHeight = height;
    Vec2 drawn = Measure(glyphHeight);
    if (bestFit && HasBox()) {
        // A minimum above the set height must not enlarge the text, so the smaller of the two is
        // the floor.
        const float floor = std::min(minHeight, height);
        for (int step = 0; step < kMaxFitSteps && !Fits(drawn, wanted.box) && glyphHeight > floor;
             ++step) {
            const float byWidth = drawn.x > 0.0f ? wanted.box.x / drawn.x : 1.0f;
            const float byHeight = drawn.y > 0.0f ? wanted.box.y / drawn.y : 1.0f;
            // Text drawn 200 by 20 in a box of 100 by 40 has ratios 0.5 and 2; the smaller one,
            // with the margin, gives 0.4975.
            float shrink = std::min(byWidth, byHeight) * kShrinkMargin;
            // Capping the factor makes each step shrink by at least 4 percent, even when the
            // measured ratio is close to 1.
            if (shrink > kRetryShrink) shrink = kRetryShrink;
            // At the floor the loop ends, even if the text is still too big for the box.
            glyphHeight = std::max(floor, glyphHeight * shrink);
            drawn = Measure(glyphHeight);
        }
    }
    wanted.fittedHeight = glyphHeight;
    wanted.drawnSize = drawn;
    fit_ = std::move(wanted);
    return fit_;
}

// The outline goes around the wrapped lines, so they break that much earlier.
float Text::WrapFor(float glyphHeight) const {
    if (wrapWidth <= 0.0f) return 0.0f;
    const float outlineWidth = Outlined() ? 2.0f * glyphHeight * kTextOutlineShare : 0.0f;
    // However thick the outline, at least half the wrap width stays for the glyphs. The result
    // also never reaches zero, which stands for no wrapping.
    return std::max(wrapWidth * 0.5f, wrapWidth - outlineWidth);
}

// Drawing puts an edge-aligned text's glyphs at the anchor and its outline beyond it, so the
// anchor sits an outline's width inside the box.
Vec2 Text::Anchor() const {
    const float inset = Outlined() ? FittedHeight() * kTextOutlineShare : 0.0f;
    const float halfWidth = node()->size.x * 0.5f;
    switch (alignment) {
        case TextAlign::Left:
            return {-halfWidth + inset, 0.0f};
        case TextAlign::Right:
            return {halfWidth - inset, 0.0f};
        case TextAlign::Center:
            break;
    }
    return {};
}

}  // namespace eng

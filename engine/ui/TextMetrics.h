#pragma once

#include <string>

#include "engine/Math.h"

namespace eng {

// Share of the font size an outlined text's outline adds on every side.
inline constexpr float kTextOutlineShare = 0.08f;

// How large a text comes out, in pixels, so labels can fit it to their boxes before it is
// drawn. The back end that rasterises texts installs the exact measure of its fonts; until
// one is installed an estimate from typical glyph widths stands in (engine tests, tools).
class TextMetrics {
  public:
    virtual ~TextMetrics() = default;

    // The size of `text` set at `pixelSize`, without outline. `wrapWidth` > 0 breaks lines at
    // that many pixels, as drawing does; line feeds always break.
    virtual Vec2 Measure(const std::string& text, float pixelSize, bool bold,
                         float wrapWidth) const = 0;

    static const TextMetrics& Current();
    // `metrics` must outlive its use; nullptr goes back to the estimate.
    static void Install(const TextMetrics* metrics);
    // Changes with every Install, so measures kept by labels know when to be taken again.
    static int Generation();
};

// The stand-in measure: every character as wide as an average glyph of a sans-serif font,
// every line as tall as its line spacing, with greedy wrapping at spaces.
class EstimatedTextMetrics : public TextMetrics {
  public:
    static constexpr float kAdvanceShare = 0.6f;
    static constexpr float kBoldAdvanceShare = 0.66f;
    static constexpr float kLineShare = 1.17f;

    Vec2 Measure(const std::string& text, float pixelSize, bool bold,
                 float wrapWidth) const override;
};

}  // namespace eng

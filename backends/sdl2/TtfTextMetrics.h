#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <string>

#include "engine/ui/TextMetrics.h"

namespace sdlb {

// The exact size of texts as the text cache renders them: the same DejaVu fonts, sizes
// rounded to whole pixels, wrapped lines measured by rendering them as drawing does.
class TtfTextMetrics : public eng::TextMetrics {
  public:
    // nullptr with `error` set when SDL_ttf or the fonts are missing.
    static std::unique_ptr<TtfTextMetrics> Create(std::string* error);
    ~TtfTextMetrics() override;
    TtfTextMetrics(const TtfTextMetrics&) = delete;
    TtfTextMetrics& operator=(const TtfTextMetrics&) = delete;

    eng::Vec2 Measure(const std::string& text, float pixelSize, bool bold,
                      float wrapWidth) const override;

  private:
    TtfTextMetrics(TTF_Font* regular, TTF_Font* bold) : regular_(regular), bold_(bold) {}

    TTF_Font* regular_;
    TTF_Font* bold_;
};

}  // namespace sdlb

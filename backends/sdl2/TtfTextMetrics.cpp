/*
 * Measures texts with its own pair of font handles, one regular and one bold, so setting a size
 * here does not disturb the handles the text cache draws with. Measure works at the nearest whole
 * pixel size and scales the result back to the size asked for; Create and the destructor pair
 * TTF_Init with TTF_Quit.
 */
#include "backends/sdl2/TtfTextMetrics.h"

#include <algorithm>
#include <cmath>

#include "backends/sdl2/TextCache.h"

namespace sdlb {

namespace {

TTF_Font* OpenFont(const char* path, std::string* error) {
    TTF_Font* font = TTF_OpenFont(path, 16);
    if (!font && error)
        *error = std::string("Cannot open the font ") + path + " (" + TTF_GetError() + ")";
    return font;
}

}  // namespace

std::unique_ptr<TtfTextMetrics> TtfTextMetrics::Create(std::string* error) {
    if (TTF_Init() != 0) {
        if (error) *error = std::string("Cannot start SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    TTF_Font* regular = OpenFont(TextCache::kRegularFontPath, error);
    TTF_Font* bold = regular ? OpenFont(TextCache::kBoldFontPath, error) : nullptr;
    if (!regular || !bold) {
        if (regular) TTF_CloseFont(regular);
        TTF_Quit();
        return nullptr;
    }
    return std::unique_ptr<TtfTextMetrics>(new TtfTextMetrics(regular, bold));
}

TtfTextMetrics::~TtfTextMetrics() {
    TTF_CloseFont(regular_);
    TTF_CloseFont(bold_);
    TTF_Quit();
}

eng::Vec2 TtfTextMetrics::Measure(const std::string& text, float pixelSize, bool bold,
                                  float wrapWidth) const {
    if (text.empty() || pixelSize < 1.0f) return {};
    TTF_Font* font = bold ? bold_ : regular_;
    const int size = std::max(1, static_cast<int>(std::lround(pixelSize)));
    TTF_SetFontSize(font, size);
    TTF_SetFontOutline(font, 0);
    // At 20.4 the font is set to 20 and the scale is 1.02, so 100 measured pixels are reported as
    // 102.
    const float scale = pixelSize / static_cast<float>(size);
    const bool wrapped = wrapWidth > 0.0f || text.find('\n') != std::string::npos;
    if (!wrapped) {
        int width = 0, height = 0;
        if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return {};
        return {width * scale, height * scale};
    }
    // The wrap width is divided by the scale to match the rounded font: 204 at scale 1.02 becomes
    // 200. The floor of 1 keeps a tiny width from turning into 0, which means breaks at line feeds
    // only.
    const int wrapPixels =
        wrapWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(wrapWidth / scale))) : 0;
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(
        font, text.c_str(), SDL_Color{255, 255, 255, 255}, wrapPixels);
    if (!surface) return {};
    const eng::Vec2 measured{surface->w * scale, surface->h * scale};
    SDL_FreeSurface(surface);
    return measured;
}

}  // namespace sdlb

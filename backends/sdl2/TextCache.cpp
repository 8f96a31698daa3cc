/*
 * Turns texts into SDL textures and keeps them by key. Get looks a key up and, on a miss, runs
 * Render, which has Rasterise draw the glyphs on a surface and uploads that to a texture; Get also
 * stamps the entry with the frame counter. EndFrame advances the counter and frees entries whose
 * stamp is too old, so it belongs once at the end of a frame. The cache must be destroyed before
 * its renderer, because destroying a renderer frees its textures too.
 */
#include "backends/sdl2/TextCache.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/ui/TextMetrics.h"

namespace sdlb {

namespace {

TTF_Font* OpenFont(const char* path, std::string* error) {
    TTF_Font* font = TTF_OpenFont(path, 16);
    if (!font && error)
        *error = std::string("Cannot open the font ") + path + " (" + TTF_GetError() +
                 "); install the DejaVu fonts (Debian package fonts-dejavu-core)";
    return font;
}

int WrappedAlign(eng::TextAlign align) {
    switch (align) {
        case eng::TextAlign::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case eng::TextAlign::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
        case eng::TextAlign::Center:
            break;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

SDL_Color Opaque(const std::array<uint8_t, 3>& rgb) {
    return {rgb[0], rgb[1], rgb[2], 255};
}
}  // namespace

// SDL_ttf counts successful TTF_Init calls, and each needs its own TTF_Quit: here on failure, in
// the destructor otherwise.
std::unique_ptr<TextCache> TextCache::Create(SDL_Renderer* renderer, std::string* error) {
    if (TTF_Init() != 0) {
        if (error) *error = std::string("Cannot start SDL_ttf: ") + TTF_GetError();
        return nullptr;
    }
    TTF_Font* regular = OpenFont(kRegularFontPath, error);
    // Tried only once the regular font is open, so `error` keeps the first failure.
    TTF_Font* bold = regular ? OpenFont(kBoldFontPath, error) : nullptr;
    if (!regular || !bold) {
        if (regular) TTF_CloseFont(regular);
        TTF_Quit();
        return nullptr;
    }
    return std::unique_ptr<TextCache>(new TextCache(renderer, regular, bold));
}

TextCache::TextCache(SDL_Renderer* renderer, TTF_Font* regular, TTF_Font* bold)
    : renderer_(renderer), regular_(regular), bold_(bold) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    }
    TTF_CloseFont(regular_);
    TTF_CloseFont(bold_);
    TTF_Quit();
}

// Map entries do not move when others are added, so the returned pointer holds until EndFrame
// evicts that entry.
const TextCache::Entry* TextCache::Get(const Key& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(key, Render(key)).first;
    it->second.lastUsedFrame = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void TextCache::EndFrame() {
    ++frame_;
    std::erase_if(entries_, [this](const auto& item) {
        const Entry& entry = item.second;
        // An entry last used in frame 10 stays while the counter is at most 190 and goes when it
        // reaches 191.
        if (frame_ - entry.lastUsedFrame <= kEvictAfterFrames) return false;
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        return true;
    });
}

// A failed text is cached as an empty entry, so it is reported once rather than every frame.
TextCache::Entry TextCache::Render(const Key& key) {
    Entry entry;
    // A share that rounds to 0, such as 0.3 pixels, is raised to 1 so a requested outline does not
    // vanish.
    entry.outline =
        key.hasOutline
            ? std::max(1, static_cast<int>(std::lround(key.pixelSize * eng::kTextOutlineShare)))
            : 0;
    SDL_Surface* surface = Rasterise(key, entry.outline);
    if (surface) {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        entry.width = surface->w;
        entry.height = surface->h;
        SDL_FreeSurface(surface);
    }
    if (!entry.texture) {
        eng::LogWarning("Cannot render the text \"" + key.text + "\": " + SDL_GetError());
        return entry;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return entry;
}

// The outline is the same text rendered with TTF's outline on, with the fill blended over
// it inset by the outline width.
SDL_Surface* TextCache::Rasterise(const Key& key, int outline) {
    TTF_Font* font = key.bold ? bold_ : regular_;
    TTF_SetFontSize(font, key.pixelSize);
    TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
    // The plain call lays out a single line, so a line feed needs the wrapped one even without a
    // wrap width.
    bool wrapped = key.wrapWidth > 0 || key.text.find('\n') != std::string::npos;
    auto render = [&](SDL_Color color, int wrapWidth) {
        return wrapped ? TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), color, wrapWidth)
                       : TTF_RenderUTF8_Blended(font, key.text.c_str(), color);
    };
    TTF_SetFontOutline(font, 0);
    SDL_Surface* fill = render(Opaque(key.color), key.wrapWidth);
    if (!fill || outline == 0) return fill;
    TTF_SetFontOutline(font, outline);
    // Outlined lines are wider by the outline on both sides, so the wrap width grows with them:
    // 100 with an outline of 2 becomes 104. Zero stays zero, as it means breaks at line feeds
    // only.
    SDL_Surface* back =
        render(Opaque(key.outline), key.wrapWidth > 0 ? key.wrapWidth + 2 * outline : 0);
    TTF_SetFontOutline(font, 0);
    if (back) {
        SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
        SDL_Rect at{outline, outline, fill->w, fill->h};
        SDL_BlitSurface(fill, nullptr, back, &at);
    }
    SDL_FreeSurface(fill);
    return back;
}

}  // namespace sdlb

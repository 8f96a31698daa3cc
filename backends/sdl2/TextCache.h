#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/DrawList.h"

namespace sdlb {

// Texts rasterised with SDL2_ttf into textures, kept while they are drawn so a label shown
// every frame is rendered once. Colours are baked opaque; the caller applies the text's
// opacity with the texture's alpha, so fading a label does not render it again. An entry
// unused for kEvictAfterFrames frames is freed.
class TextCache {
  public:
    static constexpr const char* kRegularFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFontPath =
        "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    static constexpr uint64_t kEvictAfterFrames = 180;

    struct Key {
        std::string text;
        int pixelSize = 0;  // the font size the glyphs are rasterised at
        std::array<uint8_t, 3> color{};
        bool hasOutline = false;
        std::array<uint8_t, 3> outline{};
        bool bold = false;
        int wrapWidth = 0;  // pixels, 0 for breaks at line feeds only
        eng::TextAlign align = eng::TextAlign::Center;

        auto operator<=>(const Key&) const = default;
    };
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int outline = 0;  // pixels the outline adds on every side
        uint64_t lastUsedFrame = 0;
    };

    // Opens the DejaVu fonts; nullptr with `error` set when they are missing.
    static std::unique_ptr<TextCache> Create(SDL_Renderer* renderer, std::string* error);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture for `key`, rendered on first use; nullptr when the text cannot be rendered.
    const Entry* Get(const Key& key);
    // Ends a frame: frees what has not been drawn for a while.
    void EndFrame();
    size_t Size() const { return entries_.size(); }

  private:
    TextCache(SDL_Renderer* renderer, TTF_Font* regular, TTF_Font* bold);
    Entry Render(const Key& key);
    SDL_Surface* Rasterise(const Key& key, int outline);

    SDL_Renderer* renderer_;
    TTF_Font* regular_;
    TTF_Font* bold_;
    std::map<Key, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace sdlb

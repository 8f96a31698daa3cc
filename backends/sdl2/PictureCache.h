#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/Pixels.h"

namespace sdlb {

// The textures of the pictures a renderer has drawn, by picture id. A video hands over a
// new picture every frame, so a texture not drawn for a few frames is released.
class PictureCache {
  public:
    static constexpr int kFramesKept = 3;

    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // nullptr when the renderer cannot make the texture.
    SDL_Texture* Get(const eng::Pixels& pixels);
    void EndFrame();
    size_t Size() const { return entries_.size(); }

  private:
    struct Entry {
        SDL_Texture* texture = nullptr;
        uint64_t lastFrame = 0;
    };

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, Entry> entries_;
    uint64_t frame_ = 0;
};

}  // namespace sdlb

/*
 * Uploads a picture when it is first asked for and finds its texture again by id. Get stamps an
 * entry with the current frame, and EndFrame advances that count and destroys textures whose stamp
 * is too old, so it belongs after each drawn frame.
 */
#include "backends/sdl2/PictureCache.h"

#include <string>

#include "engine/Log.h"

namespace sdlb {

PictureCache::~PictureCache() {
    for (auto& [id, entry] : entries_) SDL_DestroyTexture(entry.texture);
}

SDL_Texture* PictureCache::Get(const eng::Pixels& pixels) {
    // Only the id is compared, so new pixels need a new id.
    auto found = entries_.find(pixels.id);
    if (found != entries_.end()) {
        found->second.lastFrame = frame_;
        return found->second.texture;
    }
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                             SDL_TEXTUREACCESS_STATIC, pixels.width, pixels.height);
    if (!texture) {
        eng::LogWarning(std::string("Cannot make a picture's texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(texture, nullptr, pixels.rgba.data(), pixels.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    entries_[pixels.id] = {texture, frame_};
    return texture;
}

void PictureCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A texture last used in frame 10 goes at the end of frame 13, when frame_ becomes 14 and
        // 14 - 10 > 3.
        if (frame_ - it->second.lastFrame > kFramesKept) {
            SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace sdlb

/*
 * Each frame is first checked against the kept picture: on a match the texture is copied, then the
 * live pieces and the commands after the region are drawn over it. Otherwise the frame is split
 * against the previous one and a new picture is kept, or, when too little is shared, the canvas
 * draws it whole. The texture, kept_ and split_ describe the same picture, and count only while
 * valid_ is set.
 */
#include "backends/sdl2/StaticLayer.h"

#include "engine/Log.h"

namespace sdlb {

StaticLayer::~StaticLayer() {
    Drop();
}

void StaticLayer::Draw(const eng::DrawList& frame, const eng::DrawList& previous,
                       const Letterbox& box) {
    if (texture_ && (width_ != static_cast<int>(box.OutputWidth()) ||
                     height_ != static_cast<int>(box.OutputHeight())))
        Drop();
    // Only a successful Keep resets the count, so from 300 on every frame is split with an empty
    // prior until one is kept. Without that, a piece that moved once would stay live.
    bool fresh = ++framesSinceSplit_ >= kFreshSplitFrames;
    bool matches = valid_ && !fresh && MatchesKept(frame, kept_, split_);
    if (!matches) {
        StaticSplit split = SplitStatic(frame, previous, fresh ? StaticSplit{} : split_);
        matches = split.KeptShare(frame) >= kMinShare && Keep(frame, std::move(split), box);
    }
    if (!matches) {
        Forget();
        canvas_.Draw(frame, box);
        return;
    }
    SDL_Renderer* renderer = canvas_.Renderer();
    // A clip left from earlier drawing would cut the copy, which has to cover the whole output.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, texture_, nullptr, nullptr);
    canvas_.DrawRegion(frame, split_, true, box);
    canvas_.DrawFrom(frame, split_.end, box);
    canvas_.EndFrame();
}

bool StaticLayer::Keep(const eng::DrawList& frame, StaticSplit split, const Letterbox& box) {
    if (!EnsureTexture(box)) return false;
    SDL_Renderer* renderer = canvas_.Renderer();
    SDL_SetRenderTarget(renderer, texture_);
    canvas_.ClearFrame(frame, box);
    canvas_.DrawRegion(frame, split, false, box);
    SDL_SetRenderTarget(renderer, nullptr);
    CopyRegion(frame, split.end, kept_);
    split_ = std::move(split);
    valid_ = true;
    framesSinceSplit_ = 0;
    return true;
}

bool StaticLayer::EnsureTexture(const Letterbox& box) {
    if (texture_) return true;
    width_ = static_cast<int>(box.OutputWidth());
    height_ = static_cast<int>(box.OutputHeight());
    texture_ = SDL_CreateTexture(canvas_.Renderer(), SDL_PIXELFORMAT_ARGB8888,
                                 SDL_TEXTUREACCESS_TARGET, width_, height_);
    if (!texture_) {
        if (!reportedFailure_) eng::LogWarning(std::string("No static layer: ") + SDL_GetError());
        reportedFailure_ = true;
        return false;
    }
    // The picture is opaque: copying it replaces what is under it.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return true;
}

void StaticLayer::Forget() {
    valid_ = false;
    kept_.Clear();
    split_ = {};
}

void StaticLayer::Drop() {
    Forget();
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

}  // namespace sdlb

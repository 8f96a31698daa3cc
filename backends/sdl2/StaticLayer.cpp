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
    bool matches = valid_ && Matches(frame);
    FramePosition common = CommonPrefix(frame, previous);
    float share = TriangleShare(frame, common);
    bool worthKeeping = share >= kMinShare && (!matches || share >= keptShare_ + kGrowShare);
    if (worthKeeping) matches = Keep(frame, common, box);
    if (!matches) {
        Forget();
        canvas_.Draw(frame, box);
        return;
    }
    SDL_Renderer* renderer = canvas_.Renderer();
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderCopy(renderer, texture_, nullptr, nullptr);
    canvas_.DrawRange(frame, keptEnd_, EndOf(frame), box);
    canvas_.EndFrame();
}

bool StaticLayer::Matches(const eng::DrawList& frame) const {
    return CommonPrefix(frame, kept_, keptEnd_) == keptEnd_;
}

bool StaticLayer::Keep(const eng::DrawList& frame, FramePosition end, const Letterbox& box) {
    if (!EnsureTexture(box)) return false;
    SDL_Renderer* renderer = canvas_.Renderer();
    SDL_SetRenderTarget(renderer, texture_);
    canvas_.ClearFrame(frame, box);
    canvas_.DrawRange(frame, {}, end, box);
    SDL_SetRenderTarget(renderer, nullptr);
    CopyPrefix(frame, end, kept_);
    keptEnd_ = end;
    keptShare_ = TriangleShare(frame, end);
    valid_ = true;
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
    // The kept picture is opaque: copying it replaces what is under it.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return true;
}

void StaticLayer::Drop() {
    Forget();
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

void StaticLayer::Forget() {
    valid_ = false;
    kept_.Clear();
    keptEnd_ = {};
    keptShare_ = 0.0f;
}

}  // namespace sdlb

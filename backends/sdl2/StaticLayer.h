#pragma once

#include <SDL.h>

#include "backends/sdl2/FramePrefix.h"
#include "backends/sdl2/Letterbox.h"
#include "backends/sdl2/SdlCanvas.h"
#include "engine/DrawList.h"

namespace sdlb {

// Draws frames with their unchanging start kept as a picture. What a frame draws first (the
// lane, the scenery, the empty slots) is mostly the same from one frame to the next; once
// two frames in a row share a large enough start, that start is drawn once into a texture
// of the output's size, and later frames that begin the same way copy it and draw only the
// rest. A frame that no longer matches, or that shares a clearly larger start with the one
// before, keeps its own start again; a frame that shares too little is drawn whole.
class StaticLayer {
  public:
    // Below this share of a frame's triangles, keeping its start costs more than it saves.
    static constexpr float kMinShare = 0.2f;
    // A start this much larger than the kept one is worth keeping instead.
    static constexpr float kGrowShare = 0.1f;

    explicit StaticLayer(SdlCanvas& canvas) : canvas_(canvas) {}
    ~StaticLayer();
    StaticLayer(const StaticLayer&) = delete;
    StaticLayer& operator=(const StaticLayer&) = delete;

    // Draws `frame` on the output; `previous` is the frame drawn before it.
    void Draw(const eng::DrawList& frame, const eng::DrawList& previous, const Letterbox& box);

  private:
    bool Matches(const eng::DrawList& frame) const;
    bool Keep(const eng::DrawList& frame, FramePosition end, const Letterbox& box);
    bool EnsureTexture(const Letterbox& box);
    void Forget();  // the kept start no longer applies; the texture stays for the next
    void Drop();

    SdlCanvas& canvas_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    eng::DrawList kept_;
    FramePosition keptEnd_;
    float keptShare_ = 0.0f;
    bool valid_ = false;
    bool reportedFailure_ = false;
};

}  // namespace sdlb

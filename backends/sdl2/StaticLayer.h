#pragma once

#include <SDL.h>

#include <cstdint>

#include "backends/sdl2/Letterbox.h"
#include "backends/sdl2/SdlCanvas.h"
#include "backends/sdl2/StaticSplit.h"
#include "engine/DrawList.h"

namespace sdlb {

// Draws frames with what does not change kept as a picture. Most of a frame (the lane, the
// scenery, the empty slots, the buttons) is the same from one frame to the next: once two
// frames in a row share enough of it, those pieces are drawn once into a texture of the
// output's size, and later frames copy it, then draw the live pieces (see StaticSplit) and
// whatever follows the kept region. A frame whose kept pieces changed is split again; one
// that shares too little is drawn whole.
class StaticLayer {
  public:
    // Below this share of a frame's triangles, keeping a picture costs more than it saves.
    static constexpr float kMinShare = 0.3f;
    // Live pieces stay live while the frames line up; this often they are looked at afresh,
    // so what stopped moving joins the picture.
    static constexpr uint64_t kFreshSplitFrames = 300;

    explicit StaticLayer(SdlCanvas& canvas) : canvas_(canvas) {}
    ~StaticLayer();
    StaticLayer(const StaticLayer&) = delete;
    StaticLayer& operator=(const StaticLayer&) = delete;

    // Draws `frame` on the output; `previous` is the frame drawn before it.
    void Draw(const eng::DrawList& frame, const eng::DrawList& previous, const Letterbox& box);

  private:
    bool Keep(const eng::DrawList& frame, StaticSplit split, const Letterbox& box);
    bool EnsureTexture(const Letterbox& box);
    void Forget();  // the picture no longer applies; the texture stays for the next one
    void Drop();

    SdlCanvas& canvas_;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    eng::DrawList kept_;
    StaticSplit split_;
    bool valid_ = false;
    uint64_t framesSinceSplit_ = 0;
    bool reportedFailure_ = false;
};

}  // namespace sdlb

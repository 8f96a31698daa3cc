#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "backends/sdl2/Letterbox.h"
#include "backends/sdl2/PictureCache.h"
#include "backends/sdl2/StaticSplit.h"
#include "backends/sdl2/TextCache.h"
#include "engine/DrawList.h"

namespace sdlb {

// Executes a frame's DrawList on any SDL renderer (a window's or a software surface's), so
// the window and the screenshots look the same: the canvas scaled into its letterbox with
// dark bars around it, triangles through SDL_RenderGeometry, texts rasterised at the
// output's own pixel size so they stay sharp at any window size, and pictures as textures.
class SdlCanvas {
  public:
    static constexpr SDL_Color kBarColor{8, 10, 9, 255};

    // nullptr with `error` set when the fonts cannot be opened.
    static std::unique_ptr<SdlCanvas> Create(SDL_Renderer* renderer, std::string* error);

    // Draws the whole output; the caller presents it.
    void Draw(const eng::DrawList& list, const Letterbox& box);
    // The parts of a frame, for drawing it in pieces: the bars and the clear colour, the
    // kept or the live pieces of a split's region, the commands after a position, and the
    // end of the frame (the text cache forgets what has not been drawn for a while).
    void ClearFrame(const eng::DrawList& list, const Letterbox& box);
    void DrawRegion(const eng::DrawList& list, const StaticSplit& split, bool live,
                    const Letterbox& box);
    void DrawFrom(const eng::DrawList& list, FramePosition from, const Letterbox& box);
    void EndFrame() {
        texts_->EndFrame();
        pictures_.EndFrame();
    }
    size_t CachedTexts() const { return texts_->Size(); }
    SDL_Renderer* Renderer() const { return renderer_; }

  private:
    SdlCanvas(SDL_Renderer* renderer, std::unique_ptr<TextCache> texts);
    // Clips to the command's rectangle within the canvas; false when none of it shows.
    bool ApplyClip(const eng::DrawCommand& command, const Letterbox& box);
    // The command's triangles from index `first` up to index `last`, or those of them whose
    // flag in `pick` is `picked` (a flag per triangle).
    void DrawTriangles(const eng::DrawCommand& command, size_t first, size_t last,
                       const Letterbox& box, const std::vector<bool>* pick = nullptr,
                       bool picked = true);
    void DrawText(const eng::DrawCommand& command, const Letterbox& box);
    void DrawPicture(const eng::DrawCommand& command, const Letterbox& box);
    // A text or a picture, which are drawn whole.
    void DrawPiece(const eng::DrawCommand& command, const Letterbox& box);

    SDL_Renderer* renderer_;
    std::unique_ptr<TextCache> texts_;
    PictureCache pictures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    bool reportedGeometryError_ = false;
};

}  // namespace sdlb

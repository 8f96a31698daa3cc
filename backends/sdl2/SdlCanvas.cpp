/*
 * Draws a list of triangles, texts and pictures on an SDL renderer, with a Letterbox turning
 * canvas coordinates into output pixels. Draw does a whole frame; DrawFrom resumes at a position
 * and DrawRegion draws the pieces whose flag matches, and neither of these clears the target. Each
 * command first sets its clip, then goes to the triangle, picture or text code. Textures for texts
 * and pictures come from caches tied to the same renderer.
 */
#include "backends/sdl2/SdlCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace sdlb {

namespace {
// Sizes up to this are rasterised exactly; above it in steps of kSizeStep, so a text that
// grows in a tween does not render a new texture every frame. The texture is then drawn
// at most 1.5 % away from its true size.
constexpr float kExactSizesUpTo = 32.0f;
constexpr double kSizeStep = 1.03;

// For example, 100 and 102 pixels both round to step 156, which is 101 pixels, so they share one
// size.
int SizeBucket(float pixels) {
    if (pixels <= kExactSizesUpTo) return std::max(1, static_cast<int>(std::lround(pixels)));
    double step = std::round(std::log(pixels) / std::log(kSizeStep));
    return static_cast<int>(std::lround(std::pow(kSizeStep, step)));
}

// Rounds the edges and not the size, so neighbouring areas meet: x = 0.4 with w = 10.4 ends at 11,
// and an area starting at 10.8 starts at 11 too.
SDL_Rect ToPixels(const eng::Rect& rect) {
    int x0 = static_cast<int>(std::lround(rect.x)), y0 = static_cast<int>(std::lround(rect.y));
    int x1 = static_cast<int>(std::lround(rect.x + rect.w)),
        y1 = static_cast<int>(std::lround(rect.y + rect.h));
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

std::unique_ptr<SdlCanvas> SdlCanvas::Create(SDL_Renderer* renderer, std::string* error) {
    std::unique_ptr<TextCache> texts = TextCache::Create(renderer, error);
    if (!texts) return nullptr;
    return std::unique_ptr<SdlCanvas>(new SdlCanvas(renderer, std::move(texts)));
}

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, std::unique_ptr<TextCache> texts)
    : renderer_(renderer), texts_(std::move(texts)), pictures_(renderer) {}

void SdlCanvas::Draw(const eng::DrawList& list, const Letterbox& box) {
    ClearFrame(list, box);
    DrawFrom(list, {}, box);
    EndFrame();
}

void SdlCanvas::DrawFrom(const eng::DrawList& list, FramePosition from, const Letterbox& box) {
    const auto& commands = list.Commands();
    for (size_t i = from.command; i < commands.size(); ++i) {
        const eng::DrawCommand& command = commands[i];
        size_t first = i == from.command ? from.indices : 0;
        bool triangles = command.kind == eng::DrawCommand::Kind::Triangles;
        if ((triangles && first >= command.indices.size()) || !ApplyClip(command, box)) continue;
        if (triangles)
            DrawTriangles(command, first, command.indices.size(), box);
        else
            DrawPiece(command, box);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlCanvas::DrawRegion(const eng::DrawList& list, const StaticSplit& split, bool live,
                           const Letterbox& box) {
    const auto& commands = list.Commands();
    for (size_t i = 0; i < split.live.size() && i < commands.size(); ++i) {
        const eng::DrawCommand& command = commands[i];
        // Holds one flag per triangle of a batch, or a single flag for a text or picture. The
        // split must come from this same list, as flags are matched by position.
        const std::vector<bool>& flags = split.live[i];
        bool triangles = command.kind == eng::DrawCommand::Kind::Triangles;
        if (!triangles && (flags.empty() || flags[0] != live)) continue;
        if (!ApplyClip(command, box)) continue;
        if (triangles)
            DrawTriangles(command, 0, flags.size() * 3, box, &flags, live);
        else
            DrawPiece(command, box);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlCanvas::ClearFrame(const eng::DrawList& list, const Letterbox& box) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Without blending the colours replace what is there, alpha included, so a transparent clear
    // colour does not let the bar colour show through. Blending goes back on below for the
    // triangles, which use the renderer's mode.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, kBarColor.r, kBarColor.g, kBarColor.b, kBarColor.a);
    SDL_RenderClear(renderer_);
    const eng::Color& clear = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, clear.a);
    SDL_Rect viewport = ToPixels(box.Viewport());
    SDL_RenderFillRect(renderer_, &viewport);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

bool SdlCanvas::ApplyClip(const eng::DrawCommand& command, const Letterbox& box) {
    eng::Rect area = box.Viewport();
    // Starting from the viewport keeps drawing off the bars even when a command's own clip reaches
    // past the canvas.
    if (command.hasClip) area = area.Intersect(box.CanvasRectToOutput(command.clip));
    SDL_Rect clip = ToPixels(area);
    // Tells the caller to skip the command; the renderer's clip is left as it was.
    if (clip.w <= 0 || clip.h <= 0) return false;
    SDL_RenderSetClipRect(renderer_, &clip);
    return true;
}

void SdlCanvas::DrawTriangles(const eng::DrawCommand& command, size_t first, size_t last,
                              const Letterbox& box, const std::vector<bool>* pick, bool picked) {
    vertices_.clear();
    indices_.clear();
    // All vertices are converted even when few triangles are drawn, so the batch's indices can be
    // used unchanged.
    for (const eng::DrawVertex& vertex : command.vertices) {
        eng::Vec2 at = box.ToOutput(vertex.position);
        const eng::Color& c = vertex.color;
        vertices_.push_back({{at.x, at.y}, {c.r, c.g, c.b, c.a}, {0.0f, 0.0f}});
    }
    // i / 3 is the triangle's number in the whole batch, so pick lines up even when first is not
    // 0.
    for (size_t i = first; i < last; ++i)
        if (!pick || (*pick)[i / 3] == picked)
            indices_.push_back(static_cast<int>(command.indices[i]));
    if (indices_.empty()) return;
    int drawn =
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()),
                           indices_.data(), static_cast<int>(indices_.size()));
    if (drawn != 0 && !reportedGeometryError_) {
        reportedGeometryError_ = true;
        eng::LogWarning(std::string("Cannot draw triangles: ") + SDL_GetError());
    }
}

void SdlCanvas::DrawText(const eng::DrawCommand& command, const Letterbox& box) {
    float pixels = command.pixelSize * box.Scale();
    if (pixels < 1.0f || command.color.a == 0 || command.text.empty()) return;
    TextCache::Key key;
    key.text = command.text;
    key.pixelSize = SizeBucket(pixels);
    // The factor that takes the texture to the true size: 100 / 101 = 0.99 for a text of 100
    // pixels.
    float fit = pixels / static_cast<float>(key.pixelSize);
    // Alpha stays out of the key and is applied when drawing, so a fading text reuses one texture.
    key.color = {command.color.r, command.color.g, command.color.b};
    key.hasOutline = command.outline.a > 0;
    if (key.hasOutline) key.outline = {command.outline.r, command.outline.g, command.outline.b};
    key.bold = command.bold;
    // Wrapping happens at the texture's size, so the width is divided by fit: 500 output pixels
    // become 505, and drawing at 0.99 brings them back to 500.
    if (command.maxWidth > 0.0f)
        key.wrapWidth =
            std::max(1, static_cast<int>(std::lround(command.maxWidth * box.Scale() / fit)));
    key.align = command.align;
    const TextCache::Entry* entry = texts_->Get(key);
    if (!entry) return;

    float width = static_cast<float>(entry->width) * fit;
    float height = static_cast<float>(entry->height) * fit;
    // Left and right aligned texts are moved out by the outline's width, so their letters and not
    // the outline meet the anchor.
    float inset = static_cast<float>(entry->outline) * fit;
    eng::Vec2 anchor = box.ToOutput(command.anchor);
    float left = anchor.x - width * 0.5f;
    if (command.align == eng::TextAlign::Left) left = anchor.x - inset;
    if (command.align == eng::TextAlign::Right) left = anchor.x - width + inset;
    // Whole-pixel placement keeps glyphs rasterised at the output size crisp.
    SDL_FRect target{std::round(left), std::round(anchor.y - height * 0.5f), width, height};
    // Set on every draw, since the cached texture may still carry the alpha of another text.
    SDL_SetTextureAlphaMod(entry->texture, command.color.a);
    SDL_RenderCopyF(renderer_, entry->texture, nullptr, &target);
}

void SdlCanvas::DrawPiece(const eng::DrawCommand& command, const Letterbox& box) {
    if (command.kind == eng::DrawCommand::Kind::Picture)
        DrawPicture(command, box);
    else
        DrawText(command, box);
}

void SdlCanvas::DrawPicture(const eng::DrawCommand& command, const Letterbox& box) {
    // The four vertices must come in the order of kCorners, which ties each one to a corner of the
    // texture.
    if (!command.pixels || command.vertices.size() != 4) return;
    SDL_Texture* texture = pictures_.Get(*command.pixels);
    if (!texture) return;
    static constexpr SDL_FPoint kCorners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const eng::DrawVertex& vertex = command.vertices[static_cast<size_t>(i)];
        eng::Vec2 at = box.ToOutput(vertex.position);
        const eng::Color& c = vertex.color;
        corners[i] = {{at.x, at.y}, {c.r, c.g, c.b, c.a}, kCorners[i]};
    }
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, texture, corners, 4, kQuad, 6);
}

}  // namespace sdlb

/*
 * Records a frame's drawing as an ordered list of commands. The clip set through SetClip is copied
 * into each command as it is created, so a later change leaves earlier commands alone. Triangles
 * go through TriangleBatch, which extends the last command when it can; a text or picture in
 * between ends the batch, which keeps the drawing order.
 */
#include "engine/DrawList.h"

namespace eng {

// The reference holds only until the next command is pushed, which may move the vector's storage.
DrawCommand& DrawList::TriangleBatch() {
    if (!commands_.empty()) {
        DrawCommand& last = commands_.back();
        // Rectangles are compared only while clipping is on, so a leftover one does not split
        // unclipped triangles into separate batches.
        bool sameClip = last.hasClip == clipEnabled_ &&
                        (!clipEnabled_ || (last.clip.x == clip_.x && last.clip.y == clip_.y &&
                                           last.clip.w == clip_.w && last.clip.h == clip_.h));
        if (last.kind == DrawCommand::Kind::Triangles && sameClip) return last;
    }
    DrawCommand batch;
    batch.hasClip = clipEnabled_;
    batch.clip = clip_;
    commands_.push_back(std::move(batch));
    return commands_.back();
}

void DrawList::AddTriangles(const std::vector<DrawVertex>& vertices,
                            const std::vector<uint32_t>& indices) {
    if (vertices.empty() || indices.empty()) return;
    DrawCommand& batch = TriangleBatch();
    // Callers number their vertices from zero, so indices are shifted past those already in the
    // batch: with 4 there, 0, 1, 2 become 4, 5, 6.
    auto base = static_cast<uint32_t>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    for (uint32_t index : indices) batch.indices.push_back(base + index);
}

void DrawList::AddText(DrawCommand text) {
    text.kind = DrawCommand::Kind::Text;
    text.hasClip = clipEnabled_;
    text.clip = clip_;
    commands_.push_back(std::move(text));
}

void DrawList::AddPicture(PixelsPtr pixels, const std::array<DrawVertex, 4>& corners) {
    if (!pixels) return;
    DrawCommand picture;
    picture.kind = DrawCommand::Kind::Picture;
    picture.pixels = std::move(pixels);
    picture.vertices.assign(corners.begin(), corners.end());
    picture.indices = {0, 1, 2, 0, 2, 3};
    picture.hasClip = clipEnabled_;
    picture.clip = clip_;
    commands_.push_back(std::move(picture));
}

void DrawList::SetClip(bool enabled, Rect canvasClip) {
    clipEnabled_ = enabled;
    clip_ = canvasClip;
}

void DrawList::Clear() {
    commands_.clear();
    clipEnabled_ = false;
}

}  // namespace eng

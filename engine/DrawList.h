#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Pixels.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

// A vertex in canvas pixels.
struct DrawVertex {
    Vec2 position;
    Color color;
};

// One frame's drawing, in canvas pixels, in order: batches of coloured triangles, texts and
// pictures, each with an optional clip rectangle. Backends only execute it; everything the
// game draws is built from these three commands.
struct DrawCommand {
    enum class Kind { Triangles, Text, Picture };
    Kind kind = Kind::Triangles;
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    // Text: anchor position (the align point, vertical centre), pixel size, colour.
    std::string text;
    Vec2 anchor;
    float pixelSize = 0.0f;
    Color color;
    TextAlign align = TextAlign::Center;
    float maxWidth = 0.0f;  // wraps when > 0
    bool bold = false;
    Color outline = Color::Clear();
    bool hasClip = false;
    Rect clip;  // canvas pixels, top-left origin
    // Picture: the pixels, drawn over the quad `vertices` (top-left, top-right,
    // bottom-right, bottom-left), each corner's colour tinting it.
    PixelsPtr pixels;
};

class DrawList {
  public:
    Color clearColor{24, 36, 28, 255};

    // Adds triangles; consecutive triangles under the same clip share one command.
    void AddTriangles(const std::vector<DrawVertex>& vertices,
                      const std::vector<uint32_t>& indices);
    void AddText(DrawCommand text);
    // `corners` in the order top-left, top-right, bottom-right, bottom-left.
    void AddPicture(PixelsPtr pixels, const std::array<DrawVertex, 4>& corners);
    void SetClip(bool enabled, Rect canvasClip);

    const std::vector<DrawCommand>& Commands() const { return commands_; }
    void Clear();

  private:
    DrawCommand& TriangleBatch();

    std::vector<DrawCommand> commands_;
    bool clipEnabled_ = false;
    Rect clip_;
};

}  // namespace eng

#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace eng {

// 2D vector in world units (100 canvas pixels per unit, y pointing up).
struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const {
        float len = Length();
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
    static Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) {
        Vec2 delta = to - from;
        float dist = delta.Length();
        if (dist <= maxStep || dist < 1e-6f) return to;
        return from + delta * (maxStep / dist);
    }
};

struct Color {
    uint8_t r = 255;
    uint8_t g = 255;
    uint8_t b = 255;
    uint8_t a = 255;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(float alpha) const {
        float clamped = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
        return {r, g, b, static_cast<uint8_t>(a * clamped + 0.5f)};
    }
    // Component-wise multiply, as a tint does.
    constexpr Color operator*(Color o) const {
        return {static_cast<uint8_t>(r * o.r / 255), static_cast<uint8_t>(g * o.g / 255),
                static_cast<uint8_t>(b * o.b / 255), static_cast<uint8_t>(a * o.a / 255)};
    }
    static Color Lerp(Color p, Color q, float t) {
        auto mix = [t](uint8_t u, uint8_t v) {
            return static_cast<uint8_t>(std::clamp(u + (v - u) * t, 0.0f, 255.0f));
        };
        return {mix(p.r, q.r), mix(p.g, q.g), mix(p.b, q.b), mix(p.a, q.a)};
    }
    // Parses "RRGGBB" or "#RRGGBB" (optionally followed by "AA"); false on anything else.
    static bool FromHex(const char* text, Color& out);

    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Grey() { return {128, 128, 128, 255}; }
};

// Axis-aligned rectangle: x, y is the lower-left corner in world units (or the top-left in
// canvas pixels where the canvas is meant).
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Rect Intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

// Affine 2D transform (rotation, scale, translation) as a 2x3 matrix.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx; y' = b x + d y + ty

    static Affine Make(Vec2 position, float rotationDegrees, Vec2 scale) {
        constexpr float kDegToRad = 3.14159265358979f / 180.0f;
        float rad = rotationDegrees * kDegToRad;
        float cs = std::cos(rad), sn = std::sin(rad);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
    }
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine Inverse() const {
        float det = a * d - b * c;
        if (std::fabs(det) < 1e-12f) return {};
        float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Vec2 Scale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
};

// The logical portrait canvas every backend letterboxes.
inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;
inline constexpr float kPixelsPerUnit = 100.0f;

// World units (origin at the centre, y up) to canvas pixels (origin top-left, y down).
inline Vec2 WorldToCanvas(Vec2 world) {
    return {kCanvasWidth * 0.5f + world.x * kPixelsPerUnit,
            kCanvasHeight * 0.5f - world.y * kPixelsPerUnit};
}
inline Vec2 CanvasToWorld(Vec2 canvas) {
    return {(canvas.x - kCanvasWidth * 0.5f) / kPixelsPerUnit,
            (kCanvasHeight * 0.5f - canvas.y) / kPixelsPerUnit};
}

}  // namespace eng

/*
 * Provides colour, easing and hashing helpers and a pen that turns shapes given in unit-box
 * coordinates into painter calls. Most shapes build a list of points and end in Poly or Fan, which
 * send each point through Map (pose, box size, flip) and each colour through Ink (tint). Ring and
 * Text call the painter directly and work out their own scale. A pose stays in force for all later
 * shapes until it is replaced or reset.
 */
#include "game/art/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sproutwar {

namespace art {

namespace {
constexpr float kDegToRad = kPi / 180.0f;

eng::Vec2 Rotate(eng::Vec2 v, float degrees) {
    float a = degrees * kDegToRad, cs = std::cos(a), sn = std::sin(a);
    return {v.x * cs - v.y * sn, v.x * sn + v.y * cs};
}
}  // namespace

eng::Color Shade(eng::Color color, float amount) {
    // The target takes the colour's own alpha, so shading changes only the colour channels.
    eng::Color target =
        amount < 0.0f ? eng::Color{0, 0, 0, color.a} : eng::Color{255, 255, 255, color.a};
    return eng::Color::Lerp(color, target, std::fabs(amount));
}

eng::Color Hsv(float hueTurns, float saturation, float value, float alpha) {
    // Only the fraction of the turn counts: hue -0.25 becomes 0.75, so h is 4.5. At full
    // saturation and value that is sector 4 with c = 1 and x = 0.5, giving 128, 0, 255.
    float h = (hueTurns - std::floor(hueTurns)) * 6.0f;
    float c = value * saturation, x = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f)),
          m = value - c;
    float r = 0, g = 0, b = 0;
    // The remainder catches a tiny negative hue, whose fraction can round up to a full turn and
    // make h exactly 6.
    switch (static_cast<int>(h) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    auto byte = [](float v) {
        // Adding 0.5 rounds to nearest; the clamp must come before the cast, since converting an
        // out-of-range float to an integer is undefined.
        return static_cast<uint8_t>(std::clamp(v * 255.0f + 0.5f, 0.0f, 255.0f));
    };
    return {byte(r + m), byte(g + m), byte(b + m), byte(alpha)};
}

eng::Color Fade(eng::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

float Clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
float Smooth(float t) {
    t = Clamp01(t);
    return t * t * (3.0f - 2.0f * t);
}
float EaseOutBack(float t) {
    t = Clamp01(t);
    constexpr float kOvershoot = 1.9f;
    float u = t - 1.0f;
    // Starts at 0 and ends at 1 but passes above 1 on the way, about 1.11 at t = 0.5, so callers
    // must cope with values over 1.
    return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}
float EaseOutCubic(float t) {
    float u = 1.0f - Clamp01(t);
    return 1.0f - u * u * u;
}
float Window(float t, float start, float end) {
    // For example, 0.5 in the window 0.4 to 0.8 gives 0.25. An empty or reversed window counts as
    // finished, which also avoids dividing by zero.
    return end > start ? Clamp01((t - start) / (end - start)) : 1.0f;
}

float Hash01(int seed) {
    // Unsigned arithmetic makes the overflow wrap in a defined way. Seed 0 passes through every
    // step as 0.
    auto x = static_cast<uint32_t>(seed) * 2654435761u;
    x ^= x >> 15;
    x *= 2246822519u;
    x ^= x >> 13;
    return static_cast<float>(x & 0xFFFFu) / 65535.0f;
}

eng::Vec2 Direction(float degrees) {
    const float radians = degrees * kPi / 180.0f;
    return {std::cos(radians), std::sin(radians)};
}

eng::SpriteParams WorldUnits(const eng::SpriteParams& params) {
    eng::SpriteParams actual = params;
    // A unit size makes the multiplication in Pen::Map neutral, so pen coordinates become world
    // units.
    actual.size = {1.0f, 1.0f};
    actual.flipX = false;
    return actual;
}

bool ClipIs(const eng::SpriteParams& params, const char* prefix) {
    return params.clip.rfind(prefix, 0) == 0;
}

Pen::Pen(eng::Painter& painter, const eng::SpriteParams& params, bool applyTint)
    : painter_(painter),
      size_(params.size),
      tint_(params.tint),
      applyTint_(applyTint),
      flip_(params.flipX) {}

eng::Vec2 Pen::Map(eng::Vec2 unit) const {
    // The order matters: scale and rotate about the pivot, shift, then stretch to the box and
    // mirror. With pivot (0, -0.5) and a 90 degree turn, (0, 0.5) becomes (-1, -0.5), and in a 2
    // by 4 box (-2, -2). Because the stretch comes after the turn, rotated shapes skew in a box
    // that is not square.
    eng::Vec2 local = unit - pose_.pivot;
    local = Rotate({local.x * pose_.scale.x, local.y * pose_.scale.y}, pose_.rotation);
    local = local + pose_.pivot + pose_.offset;
    return {local.x * size_.x * (flip_ ? -1.0f : 1.0f), local.y * size_.y};
}

eng::Color Pen::Ink(eng::Color color) const {
    return applyTint_ ? color * tint_ : color;
}

int Pen::Segments(float unitRadius) const {
    // Detail follows the size on screen: a radius of 40 gives 18 segments, and the clamp keeps 8
    // to 36. The pose's scale is not counted.
    float pixels = unitRadius * std::max(size_.x, size_.y) * painter_.Matrix().Scale().x;
    return std::clamp(static_cast<int>(pixels * 0.45f), 8, 36);
}

std::vector<eng::Vec2> Pen::EllipseRim(eng::Vec2 centre, eng::Vec2 radii, float rotation) const {
    int segments = Segments(std::max(radii.x, radii.y));
    std::vector<eng::Vec2> rim;
    rim.reserve(segments);
    for (int i = 0; i < segments; ++i) {
        // The last point stops one step short of the full turn, so the first is not repeated.
        float a = 2.0f * kPi * i / segments;
        rim.push_back(centre + Rotate({std::cos(a) * radii.x, std::sin(a) * radii.y}, rotation));
    }
    return rim;
}

void Pen::Poly(std::vector<eng::Vec2> points, eng::Color color) {
    // The list was taken by value, so it can be mapped in place without touching the caller's
    // points.
    for (eng::Vec2& p : points) p = Map(p);
    painter_.Polygon(points, Ink(color));
}

void Pen::Fan(eng::Vec2 centre, std::vector<eng::Vec2> rim, eng::Color inner, eng::Color outer) {
    for (eng::Vec2& p : rim) p = Map(p);
    painter_.Fan(Map(centre), rim, Ink(inner), Ink(outer));
}

void Pen::Circle(eng::Vec2 centre, float radius, eng::Color color) {
    Ellipse(centre, {radius, radius}, color);
}

void Pen::Ellipse(eng::Vec2 centre, eng::Vec2 radii, eng::Color color, float rotation) {
    Poly(EllipseRim(centre, radii, rotation), color);
}

void Pen::Glow(eng::Vec2 centre, float radius, eng::Color inner, eng::Color outer) {
    Fan(centre, EllipseRim(centre, {radius, radius}, 0.0f), inner, outer);
}

void Pen::Ring(eng::Vec2 centre, float radius, float width, eng::Color color) {
    // A ring has a single radius, so the two axis scales are averaged: in a 2 by 4 box a radius of
    // 0.5 becomes 1.5. It stays round where an ellipse would stretch.
    float scale = (std::fabs(pose_.scale.x * size_.x) + std::fabs(pose_.scale.y * size_.y)) * 0.5f;
    painter_.Ring(Map(centre), radius * scale, width * scale, Ink(color));
}

void Pen::Pie(eng::Vec2 centre, float radius, float startDegrees, float sweepDegrees,
              eng::Color color) {
    // Takes the sweep's share of a full circle's segments, 9 of 36 for 90 degrees. The absolute
    // value allows clockwise sweeps, and the minimum of 2 keeps thin slices from collapsing.
    int segments =
        std::max(2, static_cast<int>(Segments(radius) * std::fabs(sweepDegrees) / 360.0f));
    std::vector<eng::Vec2> points{centre};
    for (int i = 0; i <= segments; ++i) {
        float a = (startDegrees + sweepDegrees * i / segments) * kDegToRad;
        points.push_back(centre + eng::Vec2{std::cos(a), std::sin(a)} * radius);
    }
    Poly(std::move(points), color);
}

void Pen::RoundRect(eng::Vec2 c, eng::Vec2 size, float radius, eng::Color color) {
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    // A radius over half the shorter side would make the corner centres cross.
    radius = std::clamp(radius, 0.0f, std::min(hw, hh));
    // Counter-clockwise from the top right, so corner number times 90 degrees is where that
    // corner's arc begins.
    const eng::Vec2 corners[4] = {{c.x + hw - radius, c.y + hh - radius},
                                  {c.x - hw + radius, c.y + hh - radius},
                                  {c.x - hw + radius, c.y - hh + radius},
                                  {c.x + hw - radius, c.y - hh + radius}};
    constexpr int kCornerSteps = 4;
    std::vector<eng::Vec2> points;
    points.reserve(4 * (kCornerSteps + 1));
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= kCornerSteps; ++step) {
            float a = (corner * 90.0f + step * 90.0f / kCornerSteps) * kDegToRad;
            points.push_back(corners[corner] + eng::Vec2{std::cos(a), std::sin(a)} * radius);
        }
    }
    Poly(std::move(points), color);
}

void Pen::Rect(eng::Vec2 c, eng::Vec2 size, eng::Color color) {
    float hw = size.x * 0.5f, hh = size.y * 0.5f;
    Poly({{c.x - hw, c.y - hh}, {c.x + hw, c.y - hh}, {c.x + hw, c.y + hh}, {c.x - hw, c.y + hh}},
         color);
}

void Pen::Line(eng::Vec2 a, eng::Vec2 b, float width, eng::Color color) {
    eng::Vec2 dir = (b - a).Normalized();
    eng::Vec2 side{-dir.y * width * 0.5f, dir.x * width * 0.5f};
    Poly({a + side, b + side, b - side, a - side}, color);
}

void Pen::Capsule(eng::Vec2 a, eng::Vec2 b, float width, eng::Color color) {
    eng::Vec2 dir = (b - a).Normalized();
    float r = width * 0.5f;
    float base = std::atan2(dir.y, dir.x);
    constexpr int kCapSteps = 5;
    std::vector<eng::Vec2> points;
    points.reserve(2 * (kCapSteps + 1));
    // The half circle around b runs from 90 degrees before the line's direction to 90 after, and
    // the one around a carries on from there. The long sides are simply the edges joining the two
    // caps.
    for (int i = 0; i <= kCapSteps; ++i) {
        float angle = base - kPi * 0.5f + kPi * i / kCapSteps;
        points.push_back(b + eng::Vec2{std::cos(angle), std::sin(angle)} * r);
    }
    for (int i = 0; i <= kCapSteps; ++i) {
        float angle = base + kPi * 0.5f + kPi * i / kCapSteps;
        points.push_back(a + eng::Vec2{std::cos(angle), std::sin(angle)} * r);
    }
    Poly(std::move(points), color);
}

void Pen::Star(eng::Vec2 centre, float outer, float inner, int points, eng::Color color,
               float rotation) {
    std::vector<eng::Vec2> rim;
    rim.reserve(points * 2);
    for (int i = 0; i < points * 2; ++i) {
        // Even points lie on the outer radius and odd ones on the inner. Five points make ten
        // steps of 36 degrees, the first pointing straight up.
        float r = i % 2 == 0 ? outer : inner;
        float a = (90.0f + rotation) * kDegToRad + kPi * i / points;
        rim.push_back(centre + eng::Vec2{std::cos(a), std::sin(a)} * r);
    }
    Fan(centre, std::move(rim), color, color);
}

void Pen::Text(const std::string& text, eng::Vec2 at, float height, eng::Color color,
               eng::Color outline) {
    // Only the anchor goes through Map, so a flip or a rotated pose moves the lettering without
    // mirroring or turning it. Height follows the vertical scale alone.
    painter_.Text(text, Map(at), height * size_.y * pose_.scale.y, Ink(color),
                  eng::TextAlign::Center, 0.0f, true, outline);
}

void RegisterPenRecipe(const char* name, void (*draw)(Pen&, const eng::SpriteParams&)) {
    eng::RecipeBook::Instance().Register(
        name, [draw](eng::Painter& painter, const eng::SpriteParams& params) {
            // A new pen for each drawing means no pose or flip carries over from the previous one.
            Pen pen(painter, params);
            draw(pen, params);
        });
}

}  // namespace art

}  // namespace sproutwar

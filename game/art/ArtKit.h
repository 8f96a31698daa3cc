#pragma once

#include <string>
#include <vector>

#include "engine/Painter.h"
#include "engine/Sprite.h"

namespace sproutwar {

// Drawing helpers shared by the game's procedural pictures: colour mixing, easing, stable
// pseudo-random numbers, and a pen that draws in a picture's own unit box.
namespace art {

inline constexpr float kPi = 3.14159265358979f;

eng::Color Shade(eng::Color color, float amount);  // <0 towards black, >0 towards white
eng::Color Hsv(float hueTurns, float saturation, float value, float alpha = 1.0f);
eng::Color Fade(eng::Color color, float alpha);  // multiplies the colour's own alpha

float Clamp01(float t);
float Smooth(float t);
float EaseOutBack(float t);
float EaseOutCubic(float t);
// Progress of `t` through the window [start, end], clamped to 0..1.
float Window(float t, float start, float end);
// A stable value in 0..1 for an integer seed, so scattered details stay put frame to frame.
float Hash01(int seed);

// True when the clip name starts with `prefix`.
bool ClipIs(const eng::SpriteParams& params, const char* prefix);

// The unit vector `degrees` counter-clockwise from the x axis.
eng::Vec2 Direction(float degrees);

// The picture's parameters for drawing in world units about its box centre, unflipped:
// lettering, badges and rings stay round whatever box they fill.
eng::SpriteParams WorldUnits(const eng::SpriteParams& params);

// A rigid move of part of a picture: scale and rotate about `pivot`, then shift.
struct Pose {
    eng::Vec2 offset{0.0f, 0.0f};
    float rotation = 0.0f;  // degrees, counter-clockwise
    eng::Vec2 scale{1.0f, 1.0f};
    eng::Vec2 pivot{0.0f, 0.0f};
};

// Draws in the picture's unit box (-0.5..0.5 spans `params.size`), mirrored when the
// picture is flipped, through the current pose, with the picture's tint applied. Every
// shape becomes plain polygons, so poses rotate and squash all of them alike.
class Pen {
  public:
    Pen(eng::Painter& painter, const eng::SpriteParams& params, bool applyTint = true);

    void SetPose(const Pose& pose) { pose_ = pose; }
    void ResetPose() { pose_ = Pose{}; }
    void SetFlip(bool flip) { flip_ = flip; }
    eng::Vec2 Map(eng::Vec2 unit) const;

    void Poly(std::vector<eng::Vec2> points, eng::Color color);
    void Fan(eng::Vec2 centre, std::vector<eng::Vec2> rim, eng::Color inner, eng::Color outer);
    void Circle(eng::Vec2 centre, float radius, eng::Color color);
    void Ellipse(eng::Vec2 centre, eng::Vec2 radii, eng::Color color, float rotation = 0.0f);
    void Glow(eng::Vec2 centre, float radius, eng::Color inner, eng::Color outer);
    void Ring(eng::Vec2 centre, float radius, float width, eng::Color color);
    void Pie(eng::Vec2 centre, float radius, float startDegrees, float sweepDegrees,
             eng::Color color);
    void RoundRect(eng::Vec2 centre, eng::Vec2 size, float radius, eng::Color color);
    void Rect(eng::Vec2 centre, eng::Vec2 size, eng::Color color);
    void Line(eng::Vec2 a, eng::Vec2 b, float width, eng::Color color);
    // A line with round ends, for limbs and stems.
    void Capsule(eng::Vec2 a, eng::Vec2 b, float width, eng::Color color);
    void Star(eng::Vec2 centre, float outer, float inner, int points, eng::Color color,
              float rotation = 0.0f);
    void Text(const std::string& text, eng::Vec2 at, float height, eng::Color color,
              eng::Color outline = eng::Color::Clear());

    eng::Painter& Raw() { return painter_; }

  private:
    eng::Color Ink(eng::Color color) const;
    int Segments(float unitRadius) const;
    std::vector<eng::Vec2> EllipseRim(eng::Vec2 centre, eng::Vec2 radii, float rotation) const;

    eng::Painter& painter_;
    eng::Vec2 size_;
    eng::Color tint_;
    bool applyTint_;
    bool flip_;
    Pose pose_;
};

// Registers a picture drawn with a pen: `draw` gets a pen on the sprite's painter and params.
void RegisterPenRecipe(const char* name, void (*draw)(Pen&, const eng::SpriteParams&));

}  // namespace art

}  // namespace sproutwar

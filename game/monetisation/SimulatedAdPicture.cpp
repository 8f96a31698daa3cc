/*
 * Paints an animated garden advert from plain shapes, sized as fractions of the node's rectangle,
 * with the origin at its centre and y pointing up. The order is back to front, sky, field, then
 * plant, since later shapes cover earlier ones. No state is kept between calls: the motion comes
 * only from the clock reading handed to the helpers.
 */
#include "game/monetisation/SimulatedAdPicture.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"

namespace sproutwar {

void SimulatedAdPicture::Draw(eng::Painter& painter) {
    eng::Vec2 size = node()->size;
    if (size.x <= 0.0f || size.y <= 0.0f) return;
    // Real time, so the picture moves while the game clock is stopped for the ad.
    float time = static_cast<float>(eng::Engine::Current().Time().realTime);
    DrawSky(painter, size, time);
    DrawField(painter, size);
    DrawSprout(painter, size, time);
}

void SimulatedAdPicture::DrawSky(eng::Painter& painter, eng::Vec2 size, float time) {
    painter.GradientRect({0, 0}, size, {92, 170, 245, 255}, {205, 236, 255, 255});
    eng::Vec2 sun{-size.x * 0.28f, size.y * 0.3f};
    float radius = size.x * 0.09f;
    // The rays turn behind the disc, so they are painted before it; both star radii exceed the
    // disc's, which keeps them visible around it.
    painter.Star(sun, radius * 1.9f, radius * 1.2f, 12, {255, 226, 120, 255}, time * 20.0f);
    painter.Circle(sun, radius, {255, 204, 64, 255});
    painter.Ellipse({size.x * 0.22f, size.y * 0.33f}, {size.x * 0.14f, size.y * 0.035f},
                    {255, 255, 255, 230});
}

void SimulatedAdPicture::DrawField(eng::Painter& painter, eng::Vec2 size) {
    float bottom = -size.y * 0.5f;
    painter.Ellipse({-size.x * 0.2f, bottom + size.y * 0.2f}, {size.x * 0.29f, size.y * 0.12f},
                    {120, 196, 96, 255});
    painter.Ellipse({size.x * 0.25f, bottom + size.y * 0.18f}, {size.x * 0.25f, size.y * 0.1f},
                    {98, 178, 80, 255});
    painter.Rect({0, bottom + size.y * 0.1f}, {size.x, size.y * 0.2f}, {84, 150, 66, 255});
}

void SimulatedAdPicture::DrawSprout(eng::Painter& painter, eng::Vec2 size, float time) {
    // The top swings 2.5% of the width to either side, once in about 3.1 seconds: 0.24 units for a
    // width of 9.6. The root stays fixed, so the stem leans, and the leaves and flower follow
    // because they are placed from the top.
    float sway = std::sin(time * 2.0f) * size.x * 0.025f;
    eng::Vec2 root{0, -size.y * 0.28f};
    eng::Vec2 top{sway, size.y * 0.06f};
    eng::Color leaf{70, 170, 60, 255};
    painter.Line(root, top, size.x * 0.025f, {60, 130, 50, 255});
    painter.Ellipse(top + eng::Vec2{-size.x * 0.09f, -size.y * 0.02f},
                    {size.x * 0.1f, size.y * 0.025f}, leaf, 25.0f);
    painter.Ellipse(top + eng::Vec2{size.x * 0.09f, -size.y * 0.02f},
                    {size.x * 0.1f, size.y * 0.025f}, leaf, -25.0f);
    painter.Star(top + eng::Vec2{0, size.y * 0.04f}, size.x * 0.07f, size.x * 0.035f, 6,
                 {255, 120, 150, 255}, time * 30.0f);
    painter.Circle(top + eng::Vec2{0, size.y * 0.04f}, size.x * 0.025f, {255, 220, 90, 255});
}

}  // namespace sproutwar

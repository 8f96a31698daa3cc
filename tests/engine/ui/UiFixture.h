/*
 * Base for the UI tests: it runs an engine on an empty scene and offers short calls to build
 * nodes, send pointer input and collect drawing. Pointer calls queue an event in canvas
 * coordinates and then step one frame, so its effects can be checked on return. Drawing is
 * collected without stepping.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/DrawList.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Renderer.h"

namespace ui_test {

inline constexpr double kFrame = 1.0 / 60.0;

// A real engine with one empty scene, driven by pointer events in world units and stepped at
// the headless 1/60 s.
class UiFixture : public ::testing::Test {
  protected:
    UiFixture() {
        // The scene has to be registered before it can be loaded by name.
        engine.Scenes().Register("Ui", [](eng::Scene&) {});
        scene = engine.Scenes().Load("Ui");
    }

    eng::Node& Root() { return scene->Root(); }
    // The position is the box's centre relative to its parent. The node belongs to the tree, so
    // callers must not delete it.
    eng::Node* Box(eng::Node& parent, const std::string& name, eng::Vec2 position, eng::Vec2 size) {
        eng::Node* node = parent.CreateChild(name);
        node->localPosition = position;
        node->size = size;
        return node;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    void Press(eng::Vec2 world) {
        engine.Input().PushDown(eng::WorldToCanvas(world));
        Frames(1);
    }
    void MoveTo(eng::Vec2 world) {
        engine.Input().PushMove(eng::WorldToCanvas(world));
        Frames(1);
    }
    void Release(eng::Vec2 world) {
        engine.Input().PushUp(eng::WorldToCanvas(world));
        Frames(1);
    }
    void Tap(eng::Vec2 world) {
        Press(world);
        Release(world);
    }
    // Presses at `from` and moves to `to` in `steps` frames, leaving the pointer down.
    void DragHeld(eng::Vec2 from, eng::Vec2 to, int steps) {
        // The press takes a frame of its own, and i starts at 1 so that the last move lands
        // exactly on `to`. From y = 1.5 to 3.5 in 8 steps the pointer moves 0.25 a frame.
        Press(from);
        for (int i = 1; i <= steps; ++i)
            MoveTo(eng::Vec2::Lerp(from, to, static_cast<float>(i) / steps));
    }

    eng::DrawList Draw() {
        eng::DrawList list;
        eng::BuildDrawList(engine, list);
        return list;
    }
    // Total area of the frame's triangles in canvas pixels.
    static float TriangleArea(const eng::DrawList& list) {
        float area = 0.0f;
        for (const eng::DrawCommand& command : list.Commands()) {
            for (size_t i = 0; i + 2 < command.indices.size(); i += 3) {
                eng::Vec2 a = command.vertices[command.indices[i]].position;
                eng::Vec2 b = command.vertices[command.indices[i + 1]].position;
                eng::Vec2 c = command.vertices[command.indices[i + 2]].position;
                // Half the cross product of two edges, made absolute so that winding does not
                // matter. A 200 x 100 quad gives 10000 + 10000; overlapping triangles count twice.
                area += std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) * 0.5f;
            }
        }
        return area;
    }

    eng::Engine engine;
    eng::Scene* scene = nullptr;
};

}  // namespace ui_test

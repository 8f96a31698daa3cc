#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/Engine.h"

namespace engine_test {

inline constexpr double kFrame = 1.0 / 60.0;

// A real engine with one empty scene loaded, stepped at the headless 1/60 s.
class EngineFixture : public ::testing::Test {
  protected:
    EngineFixture() {
        engine.Scenes().Register("Test", [](eng::Scene&) {});
        scene = engine.Scenes().Load("Test");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.Step(kFrame);
    }
    uint64_t Frame() const { return engine.Time().frameCount; }
    eng::Node& Root() { return scene->Root(); }

    eng::Engine engine;
    eng::Scene* scene = nullptr;
};

}  // namespace engine_test

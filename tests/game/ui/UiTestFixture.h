#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "backends/headless/NullAudio.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/config/Language.h"
#include "game/session/GameSession.h"
#include "game/tools/GameContext.h"
#include "platform/AtomicFile.h"

using namespace sproutwar;

namespace ui_test {

constexpr double kFrameSeconds = 1.0 / 60.0;

// A bare engine with the shipped assets (and their animation clips) and a silent sound device as
// the game's context, and no language loaded. Frames step 1/60 s of real time.
class UiTest : public ::testing::Test {
  protected:
    UiTest() {
        GameContext context;
        context.assetsFolder = SPROUTWAR_ASSETS_DIR;
        context.audio = &audio;
        session.emplace(context);
        ForgetLanguages();
        if (auto clips = plat::ReadFileBytes(context.assetsFolder / "animations.json"))
            engine->Clips().LoadJson(*clips);
    }
    ~UiTest() override {
        engine.reset();
        session.reset();
        ForgetLanguages();
    }

    static void ForgetLanguages() {
        Language::State().dict.reset();
        Language::State().languageResource.clear();
        Language::State().CurrentLanguage = Languages::en;
    }

    eng::Node& NewNode(const std::string& name) {
        return *engine->Scenes().Persistent().Root().CreateChild(name);
    }
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i)
            engine->Step(kFrameSeconds);
    }

    headless::NullAudio audio;
    // The game's service registry and device context while the fixture lives.
    std::optional<GameSession> session;
    std::unique_ptr<eng::Engine> engine = std::make_unique<eng::Engine>();
};

}  // namespace ui_test

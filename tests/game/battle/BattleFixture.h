#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattlefieldBuilder.h"
#include "game/battle/EnemyController.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/session/GameSession.h"
#include "game/session/GameplayWiring.h"
#include "game/tools/GameContext.h"
#include "platform/LocalDateTime.h"
#include "platform/ManualClock.h"
#include "platform/Settings.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace battle_test {

constexpr double kFrame = 1.0 / 60.0;

// A sound device that only notes the effects and the music it was asked for.
class RecordingAudio : public eng::IAudioDevice {
  public:
    void PlayEffect(int, const std::string& clip, float) override { effects.push_back(clip); }
    void StopEffects() override {}
    void PlayMusic(const std::string& clip, bool) override { music.push_back(clip); }
    void PlayMusicStream(const std::string& name, eng::PcmClip) override {
        music.push_back(name);
    }
    void StopMusic() override {}
    void SetEffectsMuted(bool) override {}
    void SetMusicMuted(bool) override {}
    std::vector<std::string> effects;
    std::vector<std::string> music;
};

// The battlefield on a real engine: built-in tables, a fresh record that is never loaded from
// disk (its owner is woken but kept from running its start-up), the lane built by the game's
// own builder, and frames of 1/60 s that also move the wall clock.
class BattleFixture : public ::testing::Test {
  protected:
    BattleFixture()
        : settings(folder_ / plat::kSettingsFileName),
          clock(*plat::ParseIsoLocal("2024-05-01T10:00:00")),
          random(7) {
        GameContext context;
        context.dataFolder = folder_.Path();
        context.settings = &settings;
        context.clock = &clock;
        context.random = &random;
        context.audio = &audio;
        context.assetsFolder = SPROUTWAR_ASSETS_DIR;
        session.emplace(context);
        engine.Scenes().Register("Battle", [](eng::Scene&) {});
        eng::Scene* scene = engine.Scenes().Load("Battle");
        eng::Node& root = scene->Root();
        root.CreateChild("GamePlayResource")
            ->AddComponent<GamePlayResource>()
            ->SyncRemoteData(true);
        data = root.CreateChild("DataManager")->AddComponent<DataManager>();
        root.CreateChild("GameplayWiring")->AddComponent<GameplayWiring>();
        data->SetEnabled(false);
        data->DataLoaded = true;
        battle = root.CreateChild("BattleController")->AddComponent<BattleController>();
        BuildBattlefield(root);
    }
    ~BattleFixture() override {
        engine.Scenes().Clear();
        session.reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(kFrame);
            engine.Step(kFrame);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Steps until `done` holds; the seconds it took, or -1 when it did not within `limit`.
    double SecondsUntil(const std::function<bool()>& done, double limit = 120.0) {
        for (int frame = 0; frame <= static_cast<int>(limit * 60.0); ++frame) {
            if (done()) return frame * kFrame;
            Frames(1);
        }
        return -1.0;
    }

    // Starts `stage` and moves straight to its wave `wave` (as if the earlier ones were won).
    void StartAt(int stage, int wave = 0) {
        data->GD.CurrentStage = stage;
        battle->StartStage();
        if (wave == 0) return;
        battle->SetCurrentWave(wave);
        battle->StartWave();
    }
    // Stops the wave's own spawning and clears the lane, for tests that send zombies by hand;
    // the drawing-order routine keeps running.
    void ClearLane() {
        for (EnemyController* enemy : Living()) enemy->DealDamage(enemy->HP, false);
        battle->StopAllRoutines();
        battle->RunCheckObject();
    }

    std::vector<EnemyController*> Living() const { return battle->CurrentEnemySpawned; }
    std::string WaveText() const { return battle->TxtWave->text; }
    bool Logged(const std::string& text) const { return log.Contains(text); }
    int CountLogged(const std::string& text) const { return log.Count(text); }
    const GameTables& Tables() const { return GamePlayResource::Instance()->Tables(); }

  private:
    test_support::TempFolder folder_;

  protected:
    plat::Settings settings;
    plat::ManualClock clock;
    std::mt19937 random;
    RecordingAudio audio;
    test_support::LogCapture log;
    // The game's service registry and device context while the fixture lives.
    std::optional<GameSession> session;
    eng::Engine engine;
    DataManager* data = nullptr;
    BattleController* battle = nullptr;
};

}  // namespace battle_test

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/monetisation/IAdsInterface.h"
#include "game/session/GameSession.h"
#include "game/tools/GameContext.h"
#include "platform/LocalDateTime.h"
#include "platform/ManualClock.h"
#include "platform/Settings.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace ads_test {

inline constexpr double kFrame = 1.0 / 60.0;

// A provider under the test's control: readiness by switch, and a count of what it was asked.
class FakeProvider : public eng::Behaviour, public IAdsInterface {
  public:
    bool videoReady = true;
    bool interstitialReady = true;
    int videosShown = 0;
    int interstitialsShown = 0;
    int bannerCalls = 0;
    std::function<void()> reward;
    std::function<void()> closed;

    bool IsVideoRewardAdsReady() override { return videoReady; }
    void LoadRewardedVideo() override {}
    void ShowVideoAds(std::function<void()> onUserEarnedReward,
                      std::function<void()> onAdClosed) override {
        ++videosShown;
        reward = std::move(onUserEarnedReward);
        closed = std::move(onAdClosed);
    }
    bool IsInterstitialAdsReady() override { return interstitialReady; }
    void LoadInterstitial() override {}
    void ShowInterstitial() override { ++interstitialsShown; }
    void ShowBanner() override { ++bannerCalls; }
    void HideBanner() override { ++bannerCalls; }
    void LoadBanner() override { ++bannerCalls; }
};

// A real engine with one empty scene, a data folder of its own with settings in it, and a
// manual wall clock, handed to the game as its context. Frames step 1/60 s of real time and
// move the wall clock with them.
class AdsFixture : public ::testing::Test {
  protected:
    AdsFixture()
        : settings(folder_ / plat::kSettingsFileName),
          clock(*plat::ParseIsoLocal("2024-05-01T10:00:00")) {
        GameContext context;
        context.dataFolder = folder_.Path();
        context.settings = &settings;
        context.clock = &clock;
        session.emplace(context);
        engine.Scenes().Register("Ads", [](eng::Scene&) {});
        scene = engine.Scenes().Load("Ads");
    }
    ~AdsFixture() override {
        engine.Scenes().Clear();
        session.reset();
    }

    const std::filesystem::path& Folder() const { return folder_.Path(); }
    eng::Node& Root() { return scene->Root(); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock.Advance(kFrame);
            engine.Step(kFrame);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    void Tap(eng::Vec2 world) {
        engine.Input().PushDown(eng::WorldToCanvas(world));
        Frames(1);
        engine.Input().PushUp(eng::WorldToCanvas(world));
        Frames(1);
    }

  private:
    test_support::TempFolder folder_;

  protected:
    plat::Settings settings;
    plat::ManualClock clock;
    // The game's service registry and device context while the fixture lives.
    std::optional<GameSession> session;
    eng::Engine engine;
    eng::Scene* scene = nullptr;
};

}  // namespace ads_test

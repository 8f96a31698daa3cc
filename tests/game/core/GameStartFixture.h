#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

#include "engine/Engine.h"
#include "game/session/GameScenes.h"
#include "game/session/GameSession.h"
#include "game/tools/GameContext.h"
#include "platform/IHttpClient.h"
#include "platform/LocalDateTime.h"
#include "platform/ManualClock.h"
#include "platform/RemoteConfigService.h"
#include "platform/Settings.h"

using namespace sproutwar;

namespace game_test {

constexpr double kFrameSeconds = 1.0 / 60.0;

// A web client under the test's control: requests wait until the test answers them (or
// forever, like a stalled connection), unless an automatic reply is set. As with the real
// client, every completion and deferred task runs at the next Pump, never inside Send.
class FakeHttpClient : public plat::IHttpClient {
  public:
    // When set, every request is answered with this at the next Pump.
    std::optional<plat::HttpResponse> autoReply;

    void Send(plat::HttpRequest request, plat::HttpCallback done) override {
        ++sent_;
        if (autoReply) {
            ready_.push_back([done = std::move(done), reply = *autoReply] { done(reply); });
            return;
        }
        waiting_.push_back({std::move(request), std::move(done)});
    }
    void Defer(std::function<void()> task) override { ready_.push_back(std::move(task)); }
    void Pump() override {
        std::deque<std::function<void()>> ready = std::move(ready_);
        ready_.clear();
        for (auto& task : ready) task();
    }
    int InFlight() const override { return static_cast<int>(ready_.size() + waiting_.size()); }
    void Shutdown(double) override {}

    int SentCount() const { return sent_; }
    size_t WaitingCount() const { return waiting_.size(); }
    // Answers the oldest waiting request; its completion runs at the next Pump.
    void AnswerOldest(plat::HttpResponse reply) {
        Waiting request = std::move(waiting_.front());
        waiting_.pop_front();
        ready_.push_back(
            [done = std::move(request.done), reply = std::move(reply)] { done(reply); });
    }

  private:
    struct Waiting {
        plat::HttpRequest request;
        plat::HttpCallback done;
    };
    std::deque<Waiting> waiting_;
    std::deque<std::function<void()>> ready_;
    int sent_ = 0;
};

// A remote-configuration reply holding `values` (key → text).
inline plat::HttpResponse ConfigReply(const nlohmann::json& values) {
    plat::HttpResponse reply;
    reply.ok = true;
    reply.status = 200;
    reply.body = values.dump();
    return reply;
}

// One run of the game on a data folder: a real engine with the game's scenes, settings in
// the folder, a manual clock, a controllable web client and the remote-configuration
// service over it, handed to the game as its context. Frames step 1/60 s and move the
// clock with them, as the headless program does. A second run on the same folder is a
// second start of the game.
class GameRun {
  public:
    explicit GameRun(const std::filesystem::path& folder,
                     const std::string& now = "2024-05-01T10:00:00")
        : settings(folder / plat::kSettingsFileName),
          clock(*plat::ParseIsoLocal(now)),
          remoteConfig(http, settings, clock),
          engine(std::make_unique<eng::Engine>()) {
        GameContext context;
        context.dataFolder = folder;
        context.settings = &settings;
        context.clock = &clock;
        context.http = &http;
        context.remoteConfig = &remoteConfig;
        context.random = &random;
        session.emplace(context);
        RegisterGameScenes(engine->Scenes());
    }
    ~GameRun() {
        engine.reset();
        session.reset();
    }
    GameRun(const GameRun&) = delete;
    GameRun& operator=(const GameRun&) = delete;

    // Points the remote configuration at an address, so fetches are sent.
    void UseRemoteConfig() {
        settings.SetString(plat::kRemoteConfigUrlKey, "https://config.test/v1");
    }
    void Start() { engine->Scenes().Load(kStartSceneName); }

    void Frame() {
        clock.Advance(kFrameSeconds);
        http.Pump();
        engine->Step(kFrameSeconds);
        ++frames_;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Steps until `done` holds, at most `maxSeconds`; false when it never did.
    bool FramesUntil(const std::function<bool()>& done, double maxSeconds = 30.0) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60.0); ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    int FrameCount() const { return frames_; }
    std::string SceneName() const {
        const eng::Scene* active = engine->Scenes().Active();
        return active ? active->Name() : std::string();
    }

    plat::Settings settings;
    plat::ManualClock clock;
    FakeHttpClient http;
    plat::RemoteConfigService remoteConfig;
    std::mt19937 random{1};
    // The game's service registry and device context while the fixture lives.
    std::optional<GameSession> session;
    std::unique_ptr<eng::Engine> engine;

  private:
    int frames_ = 0;
};

}  // namespace game_test

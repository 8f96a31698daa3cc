/*
 * One object carries a run from the parsed command line to the exit status that Run returns. The
 * same object is also the host of a scenario: ScenarioRunner turns script lines into calls of the
 * ScenarioHost overrides, which press, type, move the clock and run frames here. Steps that can
 * fail return bool and take an error string for the reason. The services, the session and the
 * engine are members, so their order of declaration matters at the end of the run.
 */
#pragma once

#include <istream>
#include <memory>
#include <random>

#include "apps/sproutwar/CommandLine.h"
#include "apps/sproutwar/ScenarioRunner.h"
#include "backends/desktop/DesktopBackend.h"
#include "engine/Audio.h"
#include "engine/Engine.h"
#include "game/session/GameSession.h"
#include "platform/DataFolderLock.h"
#include "platform/DebugLog.h"
#include "platform/DeviceInfo.h"
#include "platform/HttpClient.h"
#include "platform/LocalNotifications.h"
#include "platform/ManualClock.h"
#include "platform/Reachability.h"
#include "platform/RemoteConfigService.h"
#include "platform/Settings.h"
#include "platform/TrackingPermission.h"

// Wires the program together: the data folder, the device services, the game session over
// them, the engine with the game's scenes, and either a window with sound or the headless
// scenario runner.
class Application : public ScenarioHost {
  public:
    explicit Application(const CommandLine& commandLine);
    ~Application() override;

    // Returns the process exit status.
    int Run();

    // ScenarioHost
    void RunFrame() override;
    void Pointer(int phase, eng::Vec2 world) override;
    void KeyDown(eng::Key key) override;
    bool TypeText(const std::string& text) override;
    void Pause(bool paused) override;
    void Quit() override;
    void MoveClock(double seconds) override;
    bool SetClock(const std::string& iso) override;
    void SetNetwork(bool available) override;
    // Settle in ScenarioRunner polls this, calling PumpRequests between polls and no RunFrame,
    // until it returns 0 or ten real seconds pass.
    int RequestsInFlight() override;
    void PumpRequests() override;
    nlohmann::ordered_json Dump() override;
    bool AnswerStore(bool confirm) override;
    bool RequestInterstitial() override;
    bool Screenshot(const std::filesystem::path& file, std::string* error) override;
    std::optional<eng::Vec2> Target(const std::string& target) override;
    AdState Ad() override;
    void CloseAd() override;

  private:
    static constexpr const char* kAlreadyRunningMessage =
        "Sproutwar is already running on this data folder. Close the other game first.";

    bool OpenScript(std::unique_ptr<std::istream>& script, std::string* error);
    bool Init(std::string* error);
    bool LoadAssets(std::string* error);
    int RunWindowed();
    int RunHeadless(std::istream& script);
    void Shutdown();
    void ReportStartupResume();
    void InstallTextMetrics();
    void ShowAlreadyRunning();

    // Members are destroyed from the bottom up: the engine goes before the session, the session
    // before the services and the log, and the folder lock after all of those. Declare a new
    // member below whatever it uses.
    CommandLine commandLine_;
    std::filesystem::path dataFolder_;
    std::filesystem::path assetsFolder_;
    std::unique_ptr<plat::DataFolderLock> folderLock_;
    bool alreadyRunning_ = false;
    std::unique_ptr<plat::DebugLog> log_;
    std::unique_ptr<plat::Settings> settings_;
    std::unique_ptr<plat::IClock> clock_;
    // Owns nothing and starts as null, so test it before use.
    plat::ManualClock* manualClock_ = nullptr;  // headless runs only
    plat::Reachability reachability_;
    std::unique_ptr<plat::HttpClient> http_;
    std::unique_ptr<plat::DeviceInfo> device_;
    std::unique_ptr<plat::RemoteConfigService> remoteConfig_;
    std::unique_ptr<plat::SimulatedTrackingPermission> trackingPermission_;
    std::unique_ptr<plat::LocalNotifications> notifications_;
    eng::SoundBank sounds_;
    std::unique_ptr<eng::IAudioDevice> audio_;
    // Default construction starts from one fixed seed, so the sequence repeats from run to run
    // until the generator is reseeded.
    std::mt19937 random_;
    std::unique_ptr<eng::TextMetrics> textMetrics_;
    std::unique_ptr<sproutwar::GameSession> session_;
    std::unique_ptr<eng::Engine> engine_;
    bool quitNotified_ = false;
    bool startupResumeReported_ = false;
};

#include "apps/sproutwar/Application.h"

#include "backends/headless/NullAudio.h"
#include "backends/headless/Screenshot.h"
#include "backends/sdl2/SdlAudio.h"
#include "backends/sdl2/SdlMessageBox.h"
#include "backends/sdl2/SdlWindow.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "game/core/GameContext.h"
#include "game/core/GameScenes.h"
#include "game/tools/ScenarioProbe.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/LocalDateTime.h"
#include "platform/SystemClock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr double kMaxCatchUpSeconds = 0.25;
constexpr double kQuitGraceSeconds = 2.0;
}  // namespace

Application::Application(const CommandLine& commandLine) : commandLine_(commandLine) {}

Application::~Application() { Shutdown(); }

int Application::Run() {
    std::string error;
    // The script is checked first, so a mistake on the command line touches no files.
    std::unique_ptr<std::istream> script;
    if (commandLine_.headless && !OpenScript(script, &error)) {
        std::cerr << "sproutwar: " << error << "\n";
        return 2;
    }
    if (!Init(&error)) {
        std::cerr << "sproutwar: " << error << "\n";
        if (alreadyRunning_ && !commandLine_.headless)
            sdlb::ShowErrorMessageBox(sdlb::SdlWindow::kTitle, kAlreadyRunningMessage);
        return 2;
    }
    return commandLine_.headless ? RunHeadless(*script) : RunWindowed();
}

bool Application::OpenScript(std::unique_ptr<std::istream>& script, std::string* error) {
    if (commandLine_.script == "-") {
        struct stat info {};
        if (::fstat(STDIN_FILENO, &info) == 0 && S_ISDIR(info.st_mode)) {
            *error = "the script on standard input is a folder";
            return false;
        }
        script = std::make_unique<std::istream>(std::cin.rdbuf());
        return true;
    }
    std::error_code failure;
    if (std::filesystem::is_directory(commandLine_.script, failure)) {
        *error = "the script " + commandLine_.script + " is a folder, not a file";
        return false;
    }
    auto file = std::make_unique<std::ifstream>(commandLine_.script);
    if (!*file) {
        *error = "cannot open script " + commandLine_.script;
        return false;
    }
    script = std::move(file);
    return true;
}

bool Application::Init(std::string* error) {
    auto folder = plat::ResolveDataFolder(commandLine_.dataDir, error);
    if (!folder) return false;
    dataFolder_ = *folder;
    // Nothing in the folder is read or written before the lock is held.
    plat::DataFolderLock::Outcome locked =
        plat::DataFolderLock::Acquire(dataFolder_, folderLock_, *error);
    if (locked != plat::DataFolderLock::Outcome::Locked) {
        alreadyRunning_ = locked == plat::DataFolderLock::Outcome::HeldByAnother;
        return false;
    }
    log_ = std::make_unique<plat::DebugLog>(dataFolder_ / plat::kLogFileName);
    plat::RemoveStaleTemporaries(dataFolder_);
    settings_ = std::make_unique<plat::Settings>(dataFolder_ / "settings.json");

    if (commandLine_.headless) {
        plat::LocalDateTime start = plat::SystemClock().Now();
        if (commandLine_.now) {
            auto parsed = plat::ParseIsoLocal(*commandLine_.now);
            if (!parsed) {
                *error = "--now is not a date-time (YYYY-MM-DDTHH:MM:SS): " + *commandLine_.now;
                return false;
            }
            start = *parsed;
        }
        auto manual = std::make_unique<plat::ManualClock>(start);
        manualClock_ = manual.get();
        clock_ = std::move(manual);
        audio_ = std::make_unique<headless::NullAudio>();
    } else {
        clock_ = std::make_unique<plat::SystemClock>();
        audio_ = std::make_unique<sdlb::SdlAudio>(sounds_);
    }
    random_.seed(commandLine_.seed.value_or(std::random_device{}()));
    http_ = std::make_unique<plat::HttpClient>(reachability_);
    device_ = std::make_unique<plat::DeviceInfo>(*settings_, reachability_, SPROUTWAR_VERSION);
    remoteConfig_ = std::make_unique<plat::RemoteConfigService>(*http_, *settings_, *clock_);
    notifications_ = std::make_unique<plat::LocalNotifications>(dataFolder_);
    engine_ = std::make_unique<eng::Engine>();
    InstallTextMetrics();
    if (!LoadAssets(error)) return false;

    GameContext context;
    context.dataFolder = dataFolder_;
    context.assetsFolder = assetsFolder_;
    context.settings = settings_.get();
    context.clock = clock_.get();
    context.http = http_.get();
    context.reachability = &reachability_;
    context.device = device_.get();
    context.remoteConfig = remoteConfig_.get();
    context.notifications = notifications_.get();
    context.audio = audio_.get();
    context.random = &random_;
    GameContext::Set(context);

    RegisterGameScenes(engine_->Scenes());
    engine_->Scenes().Load(kStartSceneName);
    return true;
}

bool Application::LoadAssets(std::string* error) {
    assetsFolder_ = commandLine_.assetsDir.value_or(SPROUTWAR_ASSETS_DIR);
    auto animations = plat::ReadFileBytes(assetsFolder_ / "animations.json");
    if (!animations) {
        *error = "cannot read the game data in " + assetsFolder_.string() + " (try --assets-dir)";
        return false;
    }
    engine_->Clips().LoadJson(*animations);
    if (auto recipes = plat::ReadFileBytes(assetsFolder_ / "sprites.json"))
        eng::RecipeBook::Instance().LoadShapeRecipes(*recipes);
    if (auto sounds = plat::ReadFileBytes(assetsFolder_ / "sounds.json")) sounds_.LoadJson(*sounds);
    return true;
}

// Labels fit their boxes by the fonts that draw them, in the window and headless alike.
void Application::InstallTextMetrics() {
    std::string error;
    textMetrics_ = sdlb::TtfTextMetrics::Create(&error);
    if (!textMetrics_) {
        eng::LogWarning("Labels fit by estimated text sizes: " + error);
        return;
    }
    eng::TextMetrics::Install(textMetrics_.get());
}

int Application::RunHeadless(std::istream& script) {
    ScenarioRunner runner(*this, std::cout, std::cerr);
    const bool ok = runner.Run(script);
    Quit();
    return ok ? 0 : 1;
}

int Application::RunWindowed() {
    std::string error;
    std::unique_ptr<sdlb::SdlWindow> window = sdlb::SdlWindow::Create(&error);
    if (!window) {
        std::cerr << "sproutwar: " << error << "\n";
        return 2;
    }
    eng::DrawList frame;
    auto last = std::chrono::steady_clock::now();
    double pending = 0.0;
    for (;;) {
        sdlb::AppEvents events;
        window->PollEvents(engine_->Input(), events);
        if (events.paused) Pause(true);
        if (events.resumed) Pause(false);
        if (events.quit) break;
        auto now = std::chrono::steady_clock::now();
        pending += std::min(kMaxCatchUpSeconds, std::chrono::duration<double>(now - last).count());
        last = now;
        // The simulation always steps 1/60 s; drawing happens once per loop.
        while (pending >= kFrameSeconds) {
            RunFrame();
            pending -= kFrameSeconds;
        }
        eng::BuildDrawList(*engine_, frame);
        window->Present(frame);
    }
    Quit();
    return 0;
}

void Application::RunFrame() {
    if (manualClock_) manualClock_->Advance(kFrameSeconds);
    http_->Pump();
    engine_->Step(kFrameSeconds);
    ReportStartupResume();
}

void Application::ReportStartupResume() {
    // Phone platforms report one resume as the application comes up; ours does the same
    // once the game has left its start scene, so the game sees the same sequence.
    if (startupResumeReported_) return;
    eng::Scene* active = engine_->Scenes().Active();
    if (!active || active->Name() == kStartSceneName) return;
    startupResumeReported_ = true;
    engine_->NotifyPause(false);
}

void Application::Pointer(int phase, eng::Vec2 world) {
    eng::Vec2 canvas = eng::WorldToCanvas(world);
    if (phase == 0) engine_->Input().PushDown(canvas);
    else if (phase == 1) engine_->Input().PushMove(canvas);
    else engine_->Input().PushUp(canvas);
}

void Application::Pause(bool paused) { engine_->NotifyPause(paused); }

void Application::Quit() {
    if (quitNotified_ || !engine_) return;
    quitNotified_ = true;
    engine_->NotifyQuit();
    // Requests already sent get a short grace period before the program ends.
    http_->Shutdown(kQuitGraceSeconds);
    http_->Pump();
}

void Application::MoveClock(double seconds) {
    if (manualClock_) manualClock_->Advance(seconds);
}

bool Application::SetClock(const std::string& iso) {
    auto parsed = plat::ParseIsoLocal(iso);
    if (!parsed || !manualClock_) return false;
    manualClock_->SetNow(*parsed);
    return true;
}

void Application::SetNetwork(bool available) { reachability_.SetNetworkAvailable(available); }

int Application::RequestsInFlight() { return http_->InFlight(); }

void Application::PumpRequests() { http_->Pump(); }

nlohmann::ordered_json Application::Dump() { return ProbeDump(*engine_); }

bool Application::Screenshot(const std::filesystem::path& file, std::string* error) {
    eng::DrawList frame;
    eng::BuildDrawList(*engine_, frame);
    return headless::WriteScreenshot(frame, file, error);
}

std::optional<eng::Vec2> Application::Target(const std::string& target) {
    return ProbeTarget(*engine_, target);
}

void Application::Shutdown() {
    Quit();
    engine_.reset();
    GameContext::Set({});
    eng::TextMetrics::Install(nullptr);
    textMetrics_.reset();
}

/*
 * Assembles the game from platform services, an engine and a session, then drives it from a script
 * or from a window. Run checks the script, lets Init build the parts in order of dependence, and
 * hands over to RunHeadless or RunWindowed. RunFrame moves the game on by 1/60 second; headless, a
 * manual clock moves along with it, while a window uses the system clock. The small methods after
 * it give the scenario runner its hands and eyes: input, time, network, ads and screenshots.
 * Shutdown, also called by the destructor, notifies the game before taking it apart.
 */
#include "apps/sproutwar/Application.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

#include "apps/sproutwar/AppIcon.h"
#include "backends/headless/NullAudio.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/ui/DeferredTextMetrics.h"
#include "game/monetisation/AdsController.h"
#include "game/monetisation/SimulatedAdView.h"
#include "game/session/GameScenes.h"
#include "game/session/ScenarioProbe.h"
#include "game/tools/GameContext.h"
#include "platform/AtomicFile.h"
#include "platform/DataFolder.h"
#include "platform/DataFolderLock.h"
#include "platform/LocalDateTime.h"
#include "platform/ProgramFolder.h"
#include "platform/SystemClock.h"

namespace {
constexpr double kFrameSeconds = 1.0 / 60.0;
// The most real time one pass of the window loop may add, worth 15 steps. After a longer stall the
// game falls behind real time rather than racing through the gap.
constexpr double kMaxCatchUpSeconds = 0.25;
constexpr double kQuitGraceSeconds = 2.0;

// An installed game keeps its data files where the install put them relative to its program
// (so a moved prefix still works); from the build tree it reads the source folder's.
std::filesystem::path DefaultAssetsFolder() {
    std::filesystem::path installed = plat::ProgramFolder() / SPROUTWAR_ASSETS_FROM_PROGRAM;
    std::error_code failed;
    // The overload with an error code answers false for a missing folder instead of throwing,
    // which leads on to the source folder.
    if (std::filesystem::is_directory(installed, failed)) return installed.lexically_normal();
    return SPROUTWAR_ASSETS_DIR;
}
}  // namespace

Application::Application(const CommandLine& commandLine) : commandLine_(commandLine) {}

Application::~Application() {
    Shutdown();
}

// Status 2 means the game could not start. RunHeadless returns 1 for a script that failed, so the
// two can be told apart.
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
        // The flag is set only when another process holds the data folder's lock. Someone who
        // started the game from a desktop may not see standard error, so a window run also gets a
        // message box.
        if (alreadyRunning_ && !commandLine_.headless) ShowAlreadyRunning();
        return 2;
    }
    return commandLine_.headless ? RunHeadless(*script) : RunWindowed();
}

// On success the script holds an open stream; on failure the error says why and the script is left
// as it was.
bool Application::OpenScript(std::unique_ptr<std::istream>& script, std::string* error) {
    if (commandLine_.script == "-") {
        // A shell can redirect a folder to standard input, and the trouble would then show only
        // when reading, so it is caught here by name.
        struct stat info {};
        if (::fstat(STDIN_FILENO, &info) == 0 && S_ISDIR(info.st_mode)) {
            *error = "the script on standard input is a folder";
            return false;
        }
        script = std::make_unique<std::istream>(std::cin.rdbuf());
        return true;
    }
    std::error_code failure;
    // Opening a folder as a file can succeed on some systems, hence the separate test. A path that
    // does not exist answers false here and is reported by the failed open below.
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

// A false return leaves the parts built so far in place for the destructor, so Quit and Shutdown
// must cope with an engine or session that was never made.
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
        // This pointer only borrows the clock that clock_ owns. It stays null in a window, and
        // that is how RunFrame, MoveClock and SetClock know that time is not theirs to move.
        manualClock_ = manual.get();
        clock_ = std::move(manual);
        audio_ = std::make_unique<headless::NullAudio>();
    } else {
        desk::IBackend* desktop = desk::LoadBackend(error);
        if (!desktop) return false;
        clock_ = std::make_unique<plat::SystemClock>();
        audio_ = desktop->OpenAudio(sounds_);
    }
    // A given seed makes the random sequence repeatable from run to run; without one it differs.
    random_.seed(commandLine_.seed.value_or(std::random_device{}()));
    http_ = std::make_unique<plat::HttpClient>(reachability_);
    device_ = std::make_unique<plat::DeviceInfo>(*settings_, reachability_, SPROUTWAR_VERSION);
    remoteConfig_ = std::make_unique<plat::RemoteConfigService>(*http_, *settings_, *clock_);
    notifications_ = std::make_unique<plat::LocalNotifications>(dataFolder_);
    trackingPermission_ = std::make_unique<plat::SimulatedTrackingPermission>(*settings_);
    engine_ = std::make_unique<eng::Engine>();
    InstallTextMetrics();
    // Assets load before any scene does, and a failure ends Init with no session made.
    if (!LoadAssets(error)) return false;

    // The context lends out plain pointers to parts this object owns, so the session must be gone
    // before they are. Shutdown sees to that by resetting it explicitly.
    sproutwar::GameContext context;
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
    context.trackingPermission = trackingPermission_.get();
    context.random = &random_;
    session_ = std::make_unique<sproutwar::GameSession>(context);

    // The scenes are registered first because the start scene is then loaded by its name.
    session_->RegisterScenes(engine_->Scenes());
    engine_->Scenes().Load(sproutwar::kStartSceneName);
    return true;
}

// Only animations.json is required, and its absence is taken to mean a wrong assets folder.
// sprites.json and sounds.json are loaded when they can be read and passed over otherwise.
bool Application::LoadAssets(std::string* error) {
    assetsFolder_ = commandLine_.assetsDir.value_or(DefaultAssetsFolder());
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

// The message has gone to standard error already; without the back end there is no box.
void Application::ShowAlreadyRunning() {
    std::string error;
    if (desk::IBackend* desktop = desk::LoadBackend(&error))
        desktop->ShowErrorMessageBox(kAlreadyRunningMessage);
}

// Labels fit their boxes by the fonts that draw them, in the window and headless alike. The
// fonts' module is opened when the first label is measured, which a headless run that takes
// no screenshot never does.
void Application::InstallTextMetrics() {
    // The installed pointer is global while the object belongs to this class, so Shutdown has to
    // uninstall it before destroying it.
    textMetrics_ = std::make_unique<eng::DeferredTextMetrics>(desk::LoadTextMetrics);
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
    // In this mode Init has already loaded the back end, and gave up if it could not, so the
    // pointer is used here without a test.
    std::unique_ptr<desk::IWindow> window = desk::LoadBackend(&error)->OpenWindow(&error);
    if (!window) {
        std::cerr << "sproutwar: " << error << "\n";
        return 2;
    }
    {
        eng::DrawList icon;
        DrawAppIcon(icon);
        window->SetIcon(icon, kAppIconArea);
    }
    eng::DrawList frame;
    auto last = std::chrono::steady_clock::now();
    auto nextPresent = last;
    const auto framePeriod = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(kFrameSeconds));
    // Real time not yet simulated. What is left after whole steps carries over: 40 ms gives two
    // steps and leaves about 6.7 ms for the next pass.
    double pending = 0.0;
    for (;;) {
        desk::AppEvents events;
        window->PollEvents(engine_->Input(), engine_->Keys(), events);
        // When one poll reports both, the pause is delivered before the resume, so the game ends
        // up running. Quit leaves the loop before another frame is simulated.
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
        // With vsync the present has waited for the display already; where vsync is not
        // honoured (no GPU, some compositors) this holds the loop at 60 frames a second.
        nextPresent += framePeriod;
        // A small delay keeps its deadline and is made up by a shorter wait next time. A delay of
        // more than one period moves the deadline to now; otherwise the loop would run unthrottled
        // until it had caught up.
        now = std::chrono::steady_clock::now();
        if (nextPresent > now)
            std::this_thread::sleep_until(nextPresent);
        else if (now - nextPresent > framePeriod)
            nextPresent = now;
    }
    Quit();
    return 0;
}

// The clock moves first, so requests and game logic see the time of the new frame. The resume
// check comes last, so a scene change made by this step is noticed at once.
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
    // With no active scene, or still in the start scene, the report is put off to a later frame;
    // once made, the flag keeps it from being repeated.
    eng::Scene* active = engine_->Scenes().Active();
    if (!active || active->Name() == sproutwar::kStartSceneName) return;
    startupResumeReported_ = true;
    engine_->NotifyPause(false);
}

// Phase 0 is a press, 1 a move, and any other value a release. Positions arrive in world units,
// but the input queue works in canvas units.
void Application::Pointer(int phase, eng::Vec2 world) {
    eng::Vec2 canvas = eng::WorldToCanvas(world);
    if (phase == 0)
        engine_->Input().PushDown(canvas);
    else if (phase == 1)
        engine_->Input().PushMove(canvas);
    else
        engine_->Input().PushUp(canvas);
}

void Application::KeyDown(eng::Key key) {
    engine_->Keys().PushDown(key);
}

// Returns false and drops the text when nothing has the text focus.
bool Application::TypeText(const std::string& text) {
    if (!engine_->Keys().TextFocus()) return false;
    engine_->Keys().PushText(text);
    return true;
}

void Application::Pause(bool paused) {
    engine_->NotifyPause(paused);
}

void Application::Quit() {
    // The run methods call this and Shutdown calls it again, so the flag lets only the first call
    // through. The engine is made after the HTTP client, so an existing engine means the client
    // used below exists too.
    if (quitNotified_ || !engine_) return;
    quitNotified_ = true;
    engine_->NotifyQuit();
    // Requests already sent get a short grace period before the program ends.
    http_->Shutdown(kQuitGraceSeconds);
    // No further frame will pump the requests, so this is the last chance to do it.
    http_->Pump();
}

// Does nothing in a window, where the system clock rules.
void Application::MoveClock(double seconds) {
    if (manualClock_) manualClock_->Advance(seconds);
}

// False means either that the text is not a date-time or that there is no manual clock; in both
// cases the time stays as it was.
bool Application::SetClock(const std::string& iso) {
    auto parsed = plat::ParseIsoLocal(iso);
    if (!parsed || !manualClock_) return false;
    manualClock_->SetNow(*parsed);
    return true;
}

void Application::SetNetwork(bool available) {
    reachability_.SetNetworkAvailable(available);
}

int Application::RequestsInFlight() {
    return http_->InFlight();
}

void Application::PumpRequests() {
    http_->Pump();
}

nlohmann::ordered_json Application::Dump() {
    return sproutwar::ProbeDump(*engine_);
}

bool Application::AnswerStore(bool confirm) {
    return sproutwar::ProbeStoreAnswer(confirm);
}

// This may be the first use of the desktop back end in a headless run, so loading it can fail
// here. The picture comes from the same draw list as a window frame, at one pixel per canvas unit.
bool Application::Screenshot(const std::filesystem::path& file, std::string* error) {
    desk::IBackend* desktop = desk::LoadBackend(error);
    if (!desktop) return false;
    eng::DrawList frame;
    eng::BuildDrawList(*engine_, frame);
    return desktop->WriteImage(frame, {0.0f, 0.0f, eng::kCanvasWidth, eng::kCanvasHeight},
                               static_cast<int>(eng::kCanvasWidth),
                               static_cast<int>(eng::kCanvasHeight), file, error);
}

// The result says whether there was a controller to ask, not whether an ad appeared.
bool Application::RequestInterstitial() {
    sproutwar::AdsController* ads = sproutwar::AdsController::Instance();
    if (ads) ads->ShowInterstitial();
    return ads != nullptr;
}

std::optional<eng::Vec2> Application::Target(const std::string& target) {
    return sproutwar::ProbeTarget(*engine_, target);
}

ScenarioHost::AdState Application::Ad() {
    const sproutwar::SimulatedAdView* ad = sproutwar::ProbeShowingAd(*engine_);
    if (!ad) return AdState::None;
    return ad->IsPlaying() ? AdState::Playing : AdState::Ended;
}

// An ad still playing is skipped and a finished one is closed; with no ad showing the call has no
// effect.
void Application::CloseAd() {
    sproutwar::SimulatedAdView* ad = sproutwar::ProbeShowingAd(*engine_);
    if (!ad) return;
    if (ad->IsPlaying())
        ad->Skip();
    else
        ad->Close();
}

// The game is notified while engine and session both still exist. The engine goes before the
// session, whose scenes were registered with it, and the text metrics are uninstalled before they
// are destroyed so the global pointer never dangles. A second call finds everything reset and does
// no harm.
void Application::Shutdown() {
    Quit();
    engine_.reset();
    session_.reset();
    eng::TextMetrics::Install(nullptr);
    textMetrics_.reset();
}

// The tracking-permission prompt over the splash, through the real start scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/NullAudio.h"
#include "backends/headless/Screenshot.h"
#include "backends/sdl2/TtfTextMetrics.h"
#include "engine/DrawList.h"
#include "engine/Node.h"
#include "engine/Renderer.h"
#include "engine/ui/TextMetrics.h"
#include "game/config/Language.h"
#include "game/session/SplashLoader.h"
#include "game/ui/LinkOpener.h"
#include "game/ui/prompts/ATTController.h"
#include "platform/AtomicFile.h"
#include "platform/TrackingPermission.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/game/ui/LayoutCheck.h"
#include "tests/support/TempFolder.h"

namespace {

using game_test::GameRun;
using plat::SimulatedTrackingPermission;

// Each test plays on its own temporary folder, and a second StartGame on that folder stands for
// starting the game again. What the prompt did is read from the splash, from the permission object
// and from opened_, which collects what the link launcher was given.
class TrackingPromptTest : public testing::Test {
  protected:
    // The launcher and the language state are static and outlive a test. The launcher also
    // captures this fixture, so it has to be dropped before the members are destroyed.
    ~TrackingPromptTest() override {
        LinkOpener::SetLauncher(nullptr);
        Language::State().dict.reset();
        Language::State().languageResource.clear();
        Language::State().CurrentLanguage = Languages::en;
    }

    // A start of the game on the test's folder; `asks`: the platform asks about tracking.
    void StartGame(bool asks) {
        // The old run must end before the new one is made: plain assignment would build the second
        // GameRun while the first still lives on the same folder.
        run_.reset();
        run_ = std::make_unique<GameRun>(folder_.Path());
        // The key goes into the settings before the permission object is built on them. With
        // `asks` false nothing is written, which leaves the platform at not asking.
        if (asks) run_->settings.SetInt(SimulatedTrackingPermission::kSimulatedKey, 1);
        permission_ = std::make_unique<SimulatedTrackingPermission>(run_->settings);
        GameContext& context = GameContext::Get();
        context.assetsFolder = SPROUTWAR_ASSETS_DIR;
        context.audio = &audio_;
        context.trackingPermission = permission_.get();
        // No browser is started. The last argument of the launch command is the page address, and
        // returning true reports a successful launch.
        LinkOpener::SetLauncher([this](const std::vector<std::string>& arguments) {
            opened_.push_back(arguments.back());
            return true;
        });
        // The clips are loaded before Start so that they are there when the first scene runs. If
        // the file can't be read, this step is skipped and the start goes on without them.
        if (auto clips = plat::ReadFileBytes(context.assetsFolder / "animations.json"))
            run_->engine->Clips().LoadJson(*clips);
        run_->Start();
        run_->Frames(2);  // the splash is up, in the player's language
    }

    // The result is dereferenced unchecked, so this and Prompt() may be called only while the
    // splash scene with its SplashLoader is up.
    SplashLoader& Splash() { return *run_->engine->FindObjectOfType<SplashLoader>(); }
    ATTController& Prompt() { return *Splash().AttController; }
    // Presses and releases at the middle of the button, with a frame after each so that the engine
    // handles them as two separate input changes. A failed ASSERT here leaves only Tap, not the
    // calling test.
    void Tap(const std::string& button) {
        eng::Node* node = Prompt().Panel->Find("Board/" + button);
        ASSERT_NE(node, nullptr) << button;
        const eng::Rect area = node->WorldRect();
        const eng::Vec2 at{area.x + area.w * 0.5f, area.y + area.h * 0.5f};
        run_->engine->Input().PushDown(eng::WorldToCanvas(at));
        run_->Frame();
        run_->engine->Input().PushUp(eng::WorldToCanvas(at));
        run_->Frame();
    }

    test_support::TempFolder folder_;
    headless::NullAudio audio_;
    std::unique_ptr<GameRun> run_;
    // Built on run_->settings, so each StartGame makes a new one. It is declared after run_ and is
    // therefore destroyed before it.
    std::unique_ptr<SimulatedTrackingPermission> permission_;
    std::vector<std::string> opened_;
};

TEST_F(TrackingPromptTest, APlatformThatDoesNotAskShowsNoPromptAndReportsAtOnce) {
    StartGame(false);
    EXPECT_FALSE(Prompt().IsShown());
    EXPECT_TRUE(Splash().completeShow);
    // completeShow alone is not enough: the gameplay scene has to come up without a single tap.
    EXPECT_TRUE(run_->FramesUntil([&] { return run_->SceneName() == kGameplaySceneName; }))
        << "the loading goes on";
}

TEST_F(TrackingPromptTest, EachAnswerReachesThePlatformOnceAndIsNotAskedAgain) {
    struct Case {
        const char* button;
        plat::TrackingStatus status;
    };
    for (const Case& c : {Case{"BtnAllowTracking", plat::TrackingStatus::Authorised},
                          Case{"BtnAskNotToTrack", plat::TrackingStatus::Denied}}) {
        SCOPED_TRACE(c.button);
        // Makes the second case start without the answer given in the first. Removing a file that
        // does not exist is no error.
        std::filesystem::remove(folder_.Path() / plat::kSettingsFileName);
        StartGame(true);
        ASSERT_TRUE(Prompt().IsShown());
        EXPECT_FALSE(Splash().completeShow) << "not before the platform answered";
        Tap(c.button);
        EXPECT_FALSE(Prompt().IsShown());
        EXPECT_TRUE(Splash().completeShow);
        EXPECT_EQ(permission_->Status(), c.status);

        // The folder is kept this time, so the new permission object must find the answer in the
        // stored settings. The asking key is set again, yet the stored answer wins.
        StartGame(true);
        EXPECT_FALSE(Prompt().IsShown()) << "the platform remembers the answer";
        EXPECT_TRUE(Splash().completeShow);
        EXPECT_EQ(permission_->Status(), c.status);
    }
}

TEST_F(TrackingPromptTest, ThePrivacyPolicyOpensTheConfiguredPageAndThePromptStays) {
    StartGame(true);
    // No page is configured yet, so this tap must open the default one. The setting changes
    // between the two taps of the same prompt, which shows that it is read on each tap and not
    // once at the start.
    Tap("BtnPrivacyPolicy");
    run_->settings.SetString(ATTController::kPrivacyPageSetting, "https://example.org/privacy");
    Tap("BtnPrivacyPolicy");
    EXPECT_EQ(opened_, (std::vector<std::string>{ATTController::kDefaultPrivacyPage,
                                                 "https://example.org/privacy"}));
    EXPECT_TRUE(Prompt().IsShown());
    EXPECT_FALSE(Splash().completeShow);
}

// Measured by the fonts that draw it, and drawn for a person to look at (docs/screenshots
// keeps copies).
TEST_F(TrackingPromptTest, ThePromptFitsAndIsDrawnInBothLanguages) {
    std::unique_ptr<sdlb::TtfTextMetrics> metrics = sdlb::TtfTextMetrics::Create(nullptr);
    ASSERT_TRUE(metrics);
    // Installed before the game starts, so that the prompt's texts are measured with the real
    // fonts from the first layout on.
    eng::TextMetrics::Install(metrics.get());
    StartGame(true);
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "sproutwar-prompt-screens";
    std::filesystem::create_directories(folder);
    for (Languages language : {Languages::en, Languages::vn}) {
        // The language changes while the prompt is open, and the frames that follow give its texts
        // and layout time to catch up.
        Language::ChangeLanguage(language);
        run_->Seconds(0.5);
        ASSERT_TRUE(Prompt().IsShown());
        // Comparing with an empty list, instead of checking for emptiness, makes a failure print
        // the problems found.
        EXPECT_EQ(layout_check::Problems(*run_->engine, {}), std::vector<std::string>{})
            << Language::Name(language);
        eng::DrawList list;
        eng::BuildDrawList(*run_->engine, list);
        std::string error;
        EXPECT_TRUE(headless::WriteScreenshot(
            list, folder / (std::string("tracking-prompt-") + Language::Name(language) + ".png"),
            &error))
            << error;
    }
    eng::TextMetrics::Install(nullptr);
}

}  // namespace

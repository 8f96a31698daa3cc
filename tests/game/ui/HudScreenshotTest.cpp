#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/headless/Screenshot.h"
#include "backends/sdl2/TtfTextMetrics.h"
#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantShowUpType.h"
#include "game/monetisation/AdsChain.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/boosters/AngryPanel.h"
#include "game/ui/boosters/DoubleRichPanel.h"
#include "tests/game/ui/HudFixture.h"

using namespace sproutwar;

namespace {

// The whole main screen drawn headless, in English and in Vietnamese, written to the temp
// folder for a person to look at (docs/screenshots keeps copies).
class HudScreenshotTest : public hud_test::HudTest {
  protected:
    HudScreenshotTest() : metrics_(sdlb::TtfTextMetrics::Create(nullptr)) {
        eng::TextMetrics::Install(metrics_.get());
    }
    ~HudScreenshotTest() override { eng::TextMetrics::Install(nullptr); }

    std::filesystem::path Render(const std::string& file) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "sproutwar-hud-screens";
        std::filesystem::create_directories(folder);
        eng::DrawList list;
        eng::BuildDrawList(*engine_, list);
        std::string error;
        EXPECT_TRUE(headless::WriteScreenshot(list, folder / file, &error)) << error;
        return folder / file;
    }

    std::unique_ptr<sdlb::TtfTextMetrics> metrics_;  // labels fit as the window fits them
};

TEST_F(HudScreenshotTest, MainScreenInBothLanguages) {
    GameData& record = Dm().GD;
    record.CurrentStage = 9;
    record.SlotUnlockedCount = 8;
    record.BoostAngry = 2;
    record.BoostSlowDown = 1;
    for (int id = 0; id < GameplayController::kGridSlotCount; ++id)
        Gpc().GridPlants[id]->SetupData(id);
    const int levels[] = {0, 0, 1, 2, 3, 5};
    for (int slot = 0; slot < 6; ++slot)
        Gpc().AddPlant(PlantShowUpType::Straight, levels[slot], slot, false);
    Dm().SetGold(15400.0);
    Ui().AddGem(25, {0.0f, 0.0f}, false);
    Battle().StartStage();
    Ui().CheckButtons();
    Ui().GenerateBGChapter();
    Seconds(5.0);

    EXPECT_TRUE(std::filesystem::exists(Render("main-screen-en.png")));
    Language::ChangeLanguage(Languages::vn);
    Ui().CheckButtons();
    Step();
    EXPECT_TRUE(std::filesystem::exists(Render("main-screen-vn.png")));
}

// A running double gold: its lamp lit, the bar and the time left.
TEST_F(HudScreenshotTest, BoosterPanelInBothLanguages) {
    Dm().GD.CurrentStage = 9;
    Dm().SetTimeDoubleRich(20000);
    Ui().DoubleRichPanel->OnOpen(false);
    Seconds(1.0);
    EXPECT_TRUE(std::filesystem::exists(Render("double-rich-panel-en.png")));
    Language::ChangeLanguage(Languages::vn);
    Step();
    EXPECT_TRUE(std::filesystem::exists(Render("double-rich-panel-vn.png")));
}

// The video limits: a booster panel at the day's limit, the HUD's free-gem button resting,
// and a rewarded video playing with its skip button.
TEST_F(HudScreenshotTest, AdLimitsInBothLanguages) {
    BuildAdsChain(engine_->Scenes().Active()->Root());
    Step();
    Dm().GD.CurrentStage = 9;
    Dm().GD.AdsShowCount = GamePlayResource::Instance()->Tables().AdsConfig.MaxAdsShow;
    Dm().SetCountWatchFreeGem(GamePlayResource::Instance()->Tables().AdsConfig.MaxFreeGemAds);
    for (const char* language : {"en", "vn"}) {
        Language::ChangeLanguage(language == std::string("en") ? Languages::en : Languages::vn);
        Ui().CheckButtons();
        Seconds(1.0);
        EXPECT_TRUE(
            std::filesystem::exists(Render("free-gem-rest-" + std::string(language) + ".png")));
        Ui().AngryPanel->OnOpen(false);
        Seconds(1.0);
        EXPECT_TRUE(
            std::filesystem::exists(Render("video-limit-" + std::string(language) + ".png")));
        Ui().AngryPanel->OnClose();
        Seconds(1.0);
    }
    rewarded_video::Show([] {});
    Seconds(2.0);
    EXPECT_TRUE(std::filesystem::exists(Render("rewarded-video.png")));
}

}  // namespace

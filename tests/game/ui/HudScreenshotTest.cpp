#include <gtest/gtest.h>

#include <string>

#include "game/garden/GridPlantController.h"
#include "game/garden/PlantShowUpType.h"
#include "game/monetisation/AdsChain.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/boosters/AngryPanel.h"
#include "game/ui/boosters/DoubleRichPanel.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/game/ui/ScreenshotFixture.h"

using namespace sproutwar;

namespace {

// The whole main screen drawn headless, in English and in Vietnamese, written to the temp
// folder for a person to look at (docs/screenshots keeps copies).
class HudScreenshotTest : public screenshot_test::ScreenshotTest<hud_test::HudTest> {
  protected:
    HudScreenshotTest() : ScreenshotTest("sproutwar-hud-screens") {}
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

    Render("main-screen-en.png");
    Language::ChangeLanguage(Languages::vn);
    Ui().CheckButtons();
    Step();
    Render("main-screen-vn.png");
}

// A running double gold: its lamp lit, the bar and the time left.
TEST_F(HudScreenshotTest, BoosterPanelInBothLanguages) {
    Dm().GD.CurrentStage = 9;
    Dm().SetTimeDoubleRich(20000);
    Ui().DoubleRichPanel->OnOpen(false);
    Seconds(1.0);
    Render("double-rich-panel-en.png");
    Language::ChangeLanguage(Languages::vn);
    Step();
    Render("double-rich-panel-vn.png");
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
        Render("free-gem-rest-" + std::string(language) + ".png");
        Ui().AngryPanel->OnOpen(false);
        Seconds(1.0);
        Render("video-limit-" + std::string(language) + ".png");
        Ui().AngryPanel->OnClose();
        Seconds(1.0);
    }
    rewarded_video::Show([] {});
    Seconds(2.0);
    Render("rewarded-video.png");
}

}  // namespace

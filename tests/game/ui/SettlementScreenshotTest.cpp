// The settlement panels, the map and a background per chapter drawn headless in English and
// Vietnamese, written to the temp folder for a person to look at (docs/screenshots keeps
// copies).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/garden/GridPlantController.h"
#include "game/garden/PlantShowUpType.h"
#include "game/ui/prompts/RatePanel.h"
#include "game/ui/rewards/PushGift.h"
#include "tests/game/ui/ScreenshotFixture.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;

namespace {

class SettlementScreenshotTest
    : public screenshot_test::ScreenshotTest<settlement_test::SettlementTest> {
  protected:
    SettlementScreenshotTest() : ScreenshotTest("sproutwar-settlement-screens") {}

    // A garden of a few plants (those of an earlier call stay) at `stage`, its chapter's
    // background and lane showing.
    void Garden(int stage) {
        GameData& record = Dm().GD;
        record.CurrentStage = stage;
        record.SlotUnlockedCount = 8;
        // The slots are set up after the unlocked count is written, so their setup runs with eight
        // slots unlocked in the record.
        for (int id = 0; id < GameplayController::kGridSlotCount; ++id)
            Gpc().GridPlants[id]->SetupData(id);
        // Occupied slots are skipped, so a later call fills gaps without replacing plants. For
        // stage 17 the integer division gives 8, and empty slots 0 to 5 are passed 8 to 13.
        for (int slot = 0; slot < 6; ++slot)
            if (!Gpc().GridPlants[slot]->CurrentPlant())
                Gpc().AddPlant(PlantShowUpType::Straight, stage / 2 + slot, slot, false);
        Battle().StartStage();
        Ui().CheckButtons();
        Ui().GenerateBGChapter();
        Seconds(4.0);
    }
};

TEST_F(SettlementScreenshotTest, PanelsInBothLanguages) {
    Garden(17);
    BothLanguages(
        "win-panel",
        [&] {
            // WinStage writes the stage number itself, so the Vietnamese pass plays stage 17 again
            // although the first win moved the game on.
            WinStage(17);
            Seconds(1.0);
        },
        [&] {
            Press(*Win().node(), "BtnClaim");
            Seconds(6.0);
        });
    BothLanguages(
        "lose-panel",
        [&] {
            // Put back on each pass: the loss at 3400 becomes the best, and without this the
            // second pass would only equal it and have no new best to pay for.
            Dm().GD.BestTotalDamage = 1200.0;
            LoseBossWave(17, 3400.0);
            Press(*Lose().node(), "BtnClaim");
            // The offers start their delay after the claim and the skip button follows later, so
            // both waits are added up to get them all into the picture.
            Seconds(ClaimLosePanel::kOffersSeconds + ClaimLosePanel::kSkipSeconds + 0.5);
        },
        [&] {
            Lose().OnClose();
            Seconds(2.0);
        });
    BothLanguages(
        "map",
        [&] {
            // Chapters start at stages 0, 20, 50, 80 and 120, so stage 57 is in the third and the
            // map has finished, current and locked chapters to show.
            Dm().GD.CurrentStage = 57;
            Panels().MapSelect->OnOpen();
            Seconds(1.0);
        },
        [&] {
            Panels().MapSelect->OnClose();
            Seconds(1.0);
        });
    BothLanguages(
        "key-reward",
        [&] {
            Panels().Reward->SetupData({2, 0, 0, 0, 3, 0}, "KEY REWARD", nullptr);
            Seconds(1.0);
        },
        [&] {
            Panels().Reward->OnClaim();
            Seconds(2.0);
        });
    BothLanguages(
        "offline-reward",
        [&] {
            Dm().CalcOfflineTime(7200.0);
            Seconds(1.0);
        },
        [&] {
            Panels().Offline->OnClaimBtn();
            Seconds(2.0);
        });
}

TEST_F(SettlementScreenshotTest, PromptsAndThePushedGiftInBothLanguages) {
    Garden(23);
    BothLanguages(
        "rating-prompt",
        [&] {
            Ui().Prompts.Rate->OnOpen();
            Seconds(1.0);
        },
        [&] {
            Ui().Prompts.Rate->OnClose();
            Seconds(1.0);
        });
    BothLanguages(
        "push-gift",
        [&] {
            Panels().Reward->SetupData({3, 0, 0, 0, 25, 0}, push_gift::kTitleKey, nullptr);
            Seconds(1.0);
        },
        [&] {
            Panels().Reward->OnClaim();
            Seconds(2.0);
        });
}

TEST_F(SettlementScreenshotTest, ABackgroundPerChapter) {
    // One stage from inside each chapter: 10 is in 0 to 19, 30 in 20 to 49, 60 in 50 to 79, 100 in
    // 80 to 119, and 140 lies past 120.
    const int stages[] = {10, 30, 60, 100, 140};
    for (int chapter = 0; chapter < 5; ++chapter) {
        Garden(stages[chapter]);
        Render("chapter-" + std::to_string(chapter + 1) + ".png");
    }
    // The celebration as the win panel's key routine starts it in the new chapter.
    int firstOfChapter = 50;
    BothLanguages(
        "chapter-unlock",
        [&] {
            Garden(firstOfChapter);
            Panels().UnlockChapter->SetupData([] {});
            // Captured by reference, so the passes differ: English celebrates the chapter starting
            // at stage 50, Vietnamese the one starting at 80.
            firstOfChapter += 30;
            Seconds(UnlockChapterPanel::kEffectSeconds + 0.2);
        },
        [&] { Seconds(UnlockChapterPanel::kUnlockSeconds + 3.0); });
}

}  // namespace

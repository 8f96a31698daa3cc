// The slot sale (before and during its wait), the drone's offer and the golden pot drawn
// headless in English and Vietnamese over a played garden, written to the temp folder for a
// person to look at (docs/screenshots keeps copies).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/garden/GridPlantController.h"
#include "game/garden/PlantShowUpType.h"
#include "game/ui/garden/DronePanel.h"
#include "game/ui/garden/GoldenPlantPanel.h"
#include "game/ui/garden/UnlockSlotPanel.h"
#include "tests/game/ui/ScreenshotFixture.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;

namespace {

class GardenPanelsScreenshotTest
    : public screenshot_test::ScreenshotTest<settlement_test::SettlementTest> {
  protected:
    GardenPanelsScreenshotTest() : ScreenshotTest("sproutwar-garden-screens") {}

    // Six open slots, five with plants, slot 7 the next to unlock, at a stage of the first chapter.
    void Garden() {
        GameData& record = Dm().GD;
        record.CurrentStage = 12;
        record.HighestPlantLevel = 14;
        record.SlotUnlockedCount = 6;
        record.TimeUnlockSlot = -1;
        Dm().SetGold(2400.0);
        Dm().SetGem(12);
        for (int id = 0; id < GameplayController::kGridSlotCount; ++id)
            Gpc().GridPlants[id]->SetupData(id);
        for (int slot = 0; slot < 5; ++slot)
            Gpc().AddPlant(PlantShowUpType::Straight, 6 + slot, slot, false);
        Battle().StartStage();
        Ui().CheckButtons();
        Ui().GenerateBGChapter();
        Seconds(3.0);
    }
};

TEST_F(GardenPanelsScreenshotTest, PanelsInBothLanguages) {
    Garden();
    UnlockSlotPanel& sale = *Ui().UnlockSlotPanel;
    const auto closeSale = [&] {
        sale.OnClose();
        Seconds(1.0);
    };
    BothLanguages(
        "slot-unlock",
        [&] {
            Dm().GD.TimeUnlockSlot = -1;
            sale.OnOpen();
            Seconds(1.0);
        },
        closeSale);
    BothLanguages(
        "slot-unlock-wait",
        [&] {
            Dm().GD.TimeUnlockSlot = 187;
            sale.OnOpen();
            Seconds(1.0);
        },
        closeSale);
    Dm().GD.TimeUnlockSlot = -1;
    BothLanguages(
        "drone-panel",
        [&] {
            Ui().DronePanel->OnOpen();
            Seconds(1.0);
        },
        [&] {
            Ui().DronePanel->OnClose();
            Seconds(1.0);
        });
    PlantController* pot = Gpc().AddPlant(PlantShowUpType::Gold, Dm().AutoLevelPlant(), 5, false);
    ASSERT_NE(pot, nullptr);
    BothLanguages(
        "golden-pot",
        [&] {
            Ui().GoldenPlantPanel->SetupData(*pot);
            Seconds(1.0);
        },
        [&] {
            Ui().GoldenPlantPanel->OnCloseGoldenPanel(false);
            Seconds(1.0);
        });
}

}  // namespace

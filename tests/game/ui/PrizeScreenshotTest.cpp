// The brain wheel (at rest and turning), its golden wheel and event panel, the key cards and
// the key event panel, and the two ladders drawn headless in English and Vietnamese, written
// to the temp folder for a person to look at (docs/screenshots keeps copies).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/ui/events/BrainEventPanel.h"
#include "game/ui/events/BrainSpinPanel.h"
#include "game/ui/events/EndlessHarvestPanel.h"
#include "game/ui/events/EndlessSeedPanel.h"
#include "game/ui/events/GoldenKeyEventPanel.h"
#include "game/ui/events/GoldenKeyPrizePanel.h"
#include "tests/game/ui/ScreenshotFixture.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;

namespace {

// Lays the screenshot base over the settlement fixture, so the pictures come from a running game
// whose record a test can set. A test picks the event or the counts first, then gives
// BothLanguages one function that brings the panel to the wanted moment and one that closes it.
class PrizeScreenshotTest
    : public screenshot_test::ScreenshotTest<settlement_test::SettlementTest> {
  protected:
    PrizeScreenshotTest() : ScreenshotTest("sproutwar-prize-screens") {
        GameData& record = Dm().GD;
        record.CurrentStage = 15;
        record.Gem = 40;
        // 41 * 3600 + 125 = 147725 s ahead, that is 41 hours, 2 minutes and 5 seconds. The extra
        // 125 s keep the hours at 41 while the pictures are drawn.
        record.EventActivaedTimestamp = DataManager::NowTimestamp() + 41 * 3600 + 125;
    }

    // `show` then a render, in English and in Vietnamese; `hide` after each, and a second for
    // its way out.
    void BothLanguages(const std::string& name, const std::function<void()>& show,
                       const std::function<void()>& hide) {
        // The base class must be named here: this method hides the one it calls, and a plain
        // BothLanguages would call itself.
        ScreenshotTest::BothLanguages(name, show, [&] {
            hide();
            Seconds(1.0);
        });
    }

    static PrizePanels& Prizes() { return Ui().Prizes; }
};

TEST_F(PrizeScreenshotTest, BrainHunterPanels) {
    // Set before the panels open, since they belong to this event.
    Dm().GD.EventActivatedType = EventActivatedType::BrainHunter;
    BothLanguages(
        "brain-wheel",
        [&] {
            Prizes().BrainSpin->OnOpen(false);
            Seconds(0.6);
        },
        [&] { Prizes().BrainSpin->OnClose(); });
    BothLanguages(
        "brain-wheel-spinning",
        [&] {
            Prizes().BrainSpin->OnOpen(false);
            Seconds(0.6);
            // The whole function runs once per language, so the wheel is opened and spun anew for
            // the second picture. The render comes one second into the spin.
            Prizes().BrainSpin->OnSpinFree();
            Seconds(1.0);
        },
        [&] { Prizes().BrainSpin->OnClose(); });
    BothLanguages(
        "brain-golden-wheel",
        [&] {
            Prizes().BrainSpin->OnOpenGolden(true);
            Seconds(0.6);
        },
        [&] { Prizes().BrainSpin->OnClose(); });
    BothLanguages(
        "brain-event",
        [&] {
            Prizes().BrainEvent->OnOpen();
            Seconds(1.2);
        },
        [&] { Prizes().BrainEvent->OnClose(); });
}

TEST_F(PrizeScreenshotTest, GoldenKeyPanels) {
    Dm().GD.EventActivatedType = EventActivatedType::GoldenKey;
    BothLanguages(
        "golden-key-cards",
        [&] {
            Prizes().GoldenKeyPrize->OnOpen();
            Prizes().GoldenKeyPrize->winPrizeItems[1].OnOpenNow();
            // Adds up the stages that follow the opened card, the reveal, the leave button and the
            // next buttons, plus 0.3 s of margin. A fixed number would catch the panel half
            // finished if one of these constants grew.
            Seconds(GoldenKeyPrizePanel::kRevealSeconds + GoldenKeyPrizePanel::kLeaveButtonSeconds +
                    GoldenKeyPrizePanel::kNextButtonsSeconds + 0.3);
        },
        [&] { Prizes().GoldenKeyPrize->OnClose(); });
    BothLanguages(
        "golden-key-event",
        [&] {
            Prizes().GoldenKeyEvent->OnOpen();
            Seconds(1.2);
        },
        [&] { Prizes().GoldenKeyEvent->OnClose(); });
}

TEST_F(PrizeScreenshotTest, EndlessLadders) {
    Dm().GD.HarvestBuyCount = 1;
    BothLanguages(
        "endless-harvest",
        [&] {
            Prizes().EndlessHarvest->OnOpen();
            Seconds(1.2);
        },
        [&] { Prizes().EndlessHarvest->OnClose(); });
    // The two ladders keep separate counts, so this one is set on its own before its panel opens.
    Dm().GD.ESeedBuyCount = 2;
    BothLanguages(
        "endless-seed",
        [&] {
            Prizes().EndlessSeed->OnOpen();
            Seconds(1.2);
        },
        [&] { Prizes().EndlessSeed->OnClose(); });
}

}  // namespace

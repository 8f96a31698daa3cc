// The brain wheel (at rest and turning), its golden wheel and event panel, the key cards and
// the key event panel, and the two ladders drawn headless in English and Vietnamese, written
// to the temp folder for a person to look at (docs/screenshots keeps copies).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backends/headless/Screenshot.h"
#include "backends/sdl2/TtfTextMetrics.h"
#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "game/ui/events/BrainEventPanel.h"
#include "game/ui/events/BrainSpinPanel.h"
#include "game/ui/events/EndlessHarvestPanel.h"
#include "game/ui/events/EndlessSeedPanel.h"
#include "game/ui/events/GoldenKeyEventPanel.h"
#include "game/ui/events/GoldenKeyPrizePanel.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;

namespace {

class PrizeScreenshotTest : public settlement_test::SettlementTest {
  protected:
    PrizeScreenshotTest() : metrics_(sdlb::TtfTextMetrics::Create(nullptr)) {
        eng::TextMetrics::Install(metrics_.get());
        GameData& record = Dm().GD;
        record.CurrentStage = 15;
        record.Gem = 40;
        record.EventActivaedTimestamp = DataManager::NowTimestamp() + 41 * 3600 + 125;
    }
    ~PrizeScreenshotTest() override { eng::TextMetrics::Install(nullptr); }

    void Render(const std::string& file) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "sproutwar-prize-screens";
        std::filesystem::create_directories(folder);
        eng::DrawList list;
        eng::BuildDrawList(*engine_, list);
        std::string error;
        EXPECT_TRUE(headless::WriteScreenshot(list, folder / file, &error)) << error;
    }
    // `show` then a render, in English and in Vietnamese; `hide` after each.
    void BothLanguages(const std::string& name, const std::function<void()>& show,
                       const std::function<void()>& hide) {
        for (Languages language : {Languages::en, Languages::vn}) {
            Language::ChangeLanguage(language);
            show();
            Render(name + (language == Languages::en ? "-en.png" : "-vn.png"));
            hide();
            Seconds(1.0);
        }
        Language::ChangeLanguage(Languages::en);
    }

    static PrizePanels& Prizes() { return Ui().Prizes; }

    std::unique_ptr<sdlb::TtfTextMetrics> metrics_;
};

TEST_F(PrizeScreenshotTest, BrainHunterPanels) {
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

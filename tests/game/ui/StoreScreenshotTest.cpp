// The gem shop page, the store's sheet and the purchase panels drawn headless in English and
// Vietnamese, written to the temp folder for a person to look at (docs/screenshots keeps
// copies).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "backends/headless/Screenshot.h"
#include "backends/sdl2/TtfTextMetrics.h"
#include "engine/DrawList.h"
#include "engine/Renderer.h"
#include "game/ui/shop/ShopPanel.h"
#include "game/ui/store/PurchaseGrant.h"
#include "game/ui/store/RemoveAdsPanel.h"
#include "game/ui/store/ValueGemPanel.h"
#include "game/ui/store/ValueGemsPaidUser.h"
#include "tests/game/ui/StoreFixture.h"

namespace store_test {
namespace {

class StoreScreenshotTest : public StoreTest {
  protected:
    StoreScreenshotTest() : metrics_(sdlb::TtfTextMetrics::Create(nullptr)) {
        eng::TextMetrics::Install(metrics_.get());
    }
    ~StoreScreenshotTest() override { eng::TextMetrics::Install(nullptr); }

    // Shows a screen with `show` in English, then in Vietnamese, rendering each after a second
    // (the way in has played); `hide` takes it away between and after.
    void BothLanguages(const std::string& name, const std::function<void()>& show,
                       const std::function<void()>& hide) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "sproutwar-store-screens";
        std::filesystem::create_directories(folder);
        for (Languages language : {Languages::en, Languages::vn}) {
            Language::ChangeLanguage(language);
            show();
            Run().Seconds(1.0);
            eng::DrawList list;
            eng::BuildDrawList(Run().Engine(), list);
            std::string error;
            const std::string file = name + (language == Languages::en ? "-en.png" : "-vn.png");
            EXPECT_TRUE(headless::WriteScreenshot(list, folder / file, &error)) << error;
            hide();
            Run().Seconds(1.0);
        }
        Language::ChangeLanguage(Languages::en);
    }

    std::unique_ptr<sdlb::TtfTextMetrics> metrics_;
};

TEST_F(StoreScreenshotTest, TheStoreAndItsPanelsInBothLanguages) {
    Record().Gem = 1250;
    Dm().SetGem(1250);
    BothLanguages(
        "store-sheet",
        [] {
            Ui().ShopPanel->OnOpen();
            Store().StartPurchase(purchase_grant::GemPackId(1), nullptr, nullptr);
        },
        [] {
            Store().Cancel();
            Ui().ShopPanel->OnClose();
        });
    BothLanguages(
        "gem-offer", [] { UIController::OpenGemOffer(); }, [] { Ui().Store.ValueGem->OnClose(); });
    BothLanguages(
        "paid-gem-offer",
        [] {
            Record().LastIAPType = 3;
            Ui().Store.ValueGemsPaid->OnOpen();
        },
        [] { Ui().Store.ValueGemsPaid->OnClose(); });
    BothLanguages(
        "remove-ads", [] { Ui().Store.RemoveAds->OnOpen(); },
        [] { Ui().Store.RemoveAds->OnClose(); });
}

}  // namespace
}  // namespace store_test

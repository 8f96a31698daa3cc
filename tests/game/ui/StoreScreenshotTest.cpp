// The gem shop page, the store's sheet and the purchase panels drawn headless in English and
// Vietnamese, written to the temp folder for a person to look at (docs/screenshots keeps
// copies).
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/ui/shop/ShopPanel.h"
#include "game/ui/store/PurchaseGrant.h"
#include "game/ui/store/RemoveAdsPanel.h"
#include "game/ui/store/ValueGemPanel.h"
#include "game/ui/store/ValueGemsPaidUser.h"
#include "tests/game/ui/ScreenshotFixture.h"
#include "tests/game/ui/StoreFixture.h"

namespace store_test {
namespace {

class StoreScreenshotTest : public screenshot_test::ScreenshotTest<StoreTest> {
  protected:
    StoreScreenshotTest() : ScreenshotTest("sproutwar-store-screens") {}

    // Shows a screen with `show` in English, then in Vietnamese, rendering each after a second
    // (the way in has played); `hide` takes it away between and after.
    void BothLanguages(const std::string& name, const std::function<void()>& show,
                       const std::function<void()>& hide) {
        ScreenshotTest::BothLanguages(
            name,
            [&] {
                show();
                Run().Seconds(1.0);
            },
            [&] {
                hide();
                Run().Seconds(1.0);
            });
    }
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

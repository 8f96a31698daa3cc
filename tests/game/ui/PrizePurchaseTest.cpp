// What the live events and the harvest ladder sell through the store: ten stocked golden
// spins, and the harvest's packs, each taken with its purchase exactly once, also across a
// restart.
#include <gtest/gtest.h>

#include <string>

#include "engine/Node.h"
#include "game/prizes/BrainWheel.h"
#include "game/ui/events/BrainEventPanel.h"
#include "game/ui/events/BrainSpinPanel.h"
#include "game/ui/events/EndlessHarvestPanel.h"
#include "game/ui/store/IAPBtn.h"
#include "tests/game/ui/StoreFixture.h"

using namespace sproutwar;

namespace {

class PrizePurchaseTest : public store_test::StoreTest {
  protected:
    static IAPBtn& Button(PanelUIController& panel, const std::string& name) {
        IAPBtn* found = nullptr;
        panel.node()->Visit([&](eng::Node& node) {
            if (!found && node.Name() == name) found = node.GetComponent<IAPBtn>();
        });
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }
    void Buy(IAPBtn& button) {
        button.OnPress();
        ASSERT_EQ(Store().SheetProductId(), button.productId);
        Run().Step();
        Store().Confirm();
        Run().Seconds(0.5);
    }
};

TEST_F(PrizePurchaseTest, TenStockedGoldenSpinsArriveOnceAndLeadToTheGoldenWheel) {
    Record().EventActivatedType = EventActivatedType::BrainHunter;
    Record().EventActivaedTimestamp = DataManager::NowTimestamp() + 86400.0;
    BrainEventPanel& panel = *Ui().Prizes.BrainEvent;
    panel.OnOpen();
    Buy(Button(panel, "BtnBuySpins"));
    EXPECT_EQ(Record().BrainSpinUse, golden_spin::kStockPack);
    EXPECT_TRUE(Ui().Prizes.BrainSpin->IsOpen);
    Restart();
    EXPECT_EQ(Record().BrainSpinUse, golden_spin::kStockPack) << "not granted a second time";
}

TEST_F(PrizePurchaseTest, AHarvestPackTakesItsRungOnceWithItsPurchase) {
    EndlessHarvestPanel& ladder = *Ui().Prizes.EndlessHarvest;
    ladder.OnOpen();               // starts the ladder's four days
    Record().HarvestBuyCount = 1;  // the second rung is a pack
    ladder.Init();
    ASSERT_TRUE(ladder.IsOpen);
    IAPBtn& pack = *ladder.endlessHarvestItems[0].btnBuy;
    ASSERT_TRUE(pack.node()->ActiveInHierarchy());
    EXPECT_FALSE(ladder.endlessHarvestItems[1].btnBuy->node()->ActiveSelf()) << "a chest rung";
    Buy(pack);
    EXPECT_EQ(Record().HarvestBuyCount, 2);
    EXPECT_EQ(Record().HarvestPackIndex, -1);
    Restart();
    EXPECT_EQ(Record().HarvestBuyCount, 2);
}

}  // namespace

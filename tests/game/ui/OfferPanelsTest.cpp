// The purchase offers on the real HUD: the starter boost's sale cycle and its reopening by
// losses, the value-boost packs after repeated losses, the booster party tiers, the gem storm
// sizes, the daily offer's button and the seasonal window by the game's own date.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/monetisation/OfferRules.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/offers/BPGSController.h"
#include "game/ui/offers/BoosterPartyPanel.h"
#include "game/ui/offers/GemStormPanel.h"
#include "game/ui/offers/OfferPanels.h"
#include "game/ui/offers/StarterBoostHandler.h"
#include "game/ui/offers/StarterBoostPanel.h"
#include "game/ui/offers/ValueBoostPanel.h"
#include "game/ui/offers/XmasSalePanel.h"
#include "game/ui/store/IAPBtn.h"
#include "game/ui/store/StoreService.h"
#include "platform/EventSink.h"
#include "platform/SimulatedStore.h"
#include "tests/game/ui/SettlementFixture.h"

using namespace sproutwar;

namespace {

class OfferPanelsTest : public settlement_test::SettlementTest {
  protected:
    static OfferPanels& Offers() { return Ui().Offers; }
    static StarterBoostPanel& Starter() { return *Offers().StarterBoost; }
    static StarterBoostHandler& Handler() { return *Starter().Handler; }

    // Loses the first wave of `stage` and lets the defeat play out until the stage restarts.
    void LoseFirstWave(int stage) {
        Dm().GD.CurrentStage = stage;
        Battle().StartStage();
        Battle().SetCurrentWave(0);
        Battle().StartWave();
        Battle().GameOver();
        Seconds(BattleController::kWaveDelay + 0.5);
    }
    void SetNow(const char* iso) { clock_.SetNow(*plat::ParseIsoLocal(iso)); }
    // Presses the purchase button and answers the store's sheet with Buy.
    void Buy(IAPBtn& button) {
        plat::SimulatedStore& store = *StoreService::Instance()->Store();
        button.OnPress();
        ASSERT_EQ(store.SheetProductId(), button.productId);
        Step();
        store.Confirm();
        Seconds(0.5);
    }
};

// The last second of the three days turns the sale on and starts the three days again; the
// open widget then sells the sale product with its price moved beside the sale badge. An
// absence of exactly three days does the same; a clock set back never lengthens the wait.
TEST_F(OfferPanelsTest, SaleCycleSwitchesTheProductAfter259200Seconds) {
    GameData& record = Dm().GD;
    record.TimeStarterBoost = 3;
    Starter().OnOpen();
    Seconds(1.0);
    EXPECT_EQ(Handler().BtnBuy->productId, offer_rules::kStarterBoostProduct);
    EXPECT_FALSE(Handler().GOSalePrice->ActiveSelf());
    const eng::Vec2 regular = Handler().TfPrice->localPosition;
    EXPECT_EQ(Handler().TxtTime->text, "2s");

    Seconds(3.0);
    EXPECT_TRUE(record.SaleStarterBoost);
    EXPECT_GT(record.TimeStarterBoost, DataManager::kStarterBoostCycleSeconds - 3);
    EXPECT_EQ(Handler().BtnBuy->productId, offer_rules::kStarterBoostSaleProduct);
    EXPECT_TRUE(Handler().GOSalePrice->ActiveSelf());
    EXPECT_GT(Handler().TfPrice->localPosition.x, regular.x);

    record.SaleStarterBoost = false;
    record.TimeStarterBoost = DataManager::kStarterBoostCycleSeconds;
    Dm().CalcOfflineTime(DataManager::kStarterBoostCycleSeconds - 1.0);
    EXPECT_FALSE(record.SaleStarterBoost);
    Dm().CalcOfflineTime(1.0);
    EXPECT_TRUE(record.SaleStarterBoost);
    EXPECT_EQ(record.TimeStarterBoost, DataManager::kStarterBoostCycleSeconds);
    // A clock set back by a day does not push the sale further than its cycle.
    Dm().CalcOfflineTime(-86400.0);
    EXPECT_EQ(record.TimeStarterBoost, DataManager::kStarterBoostCycleSeconds);

    // Bought on sale through the store: the sale product, the HUD's button goes.
    Ui().CheckStarterBoost();
    Starter().OnOpen();
    Seconds(1.0);
    const float value = record.TotalInApp;
    Buy(*Handler().BtnBuy);
    EXPECT_TRUE(record.BoughtStarterBoost);
    EXPECT_EQ(record.TotalInApp, value + 3.0f);
    EXPECT_FALSE(Starter().IsOpen);
    EXPECT_FALSE(Ui().BtnStarterBoost->node()->ActiveSelf());

    // Once bought, the countdown stands still.
    record.TimeStarterBoost = 100;
    Seconds(5.0);
    EXPECT_EQ(record.TimeStarterBoost, 100);
}

struct LossCase {
    const char* name;
    bool canShow;
    bool bought;
    bool network;
    const char* now;
    std::vector<int> writes;
    int countAfter;
    bool canShowAfter;
    bool starterOpens;
    bool seasonalOpens;
};

// The loss counter through its property: a hidden offer comes back at two losses (the
// seasonal sale in its window), with a network only; a shown one only cycles at four; a
// bought pack stops the counting.
TEST_F(OfferPanelsTest, LossCounterReopensTheOffer) {
    const std::vector<LossCase> cases = {
        {"hidden offer, two losses",
         false,
         false,
         true,
         "2024-05-01T10:00:00",
         {1, 2},
         0,
         true,
         true,
         false},
        {"hidden offer, one loss",
         false,
         false,
         true,
         "2024-05-01T10:00:00",
         {1},
         1,
         false,
         false,
         false},
        {"hidden offer in the season",
         false,
         false,
         true,
         "2024-12-20T10:00:00",
         {1, 2},
         0,
         true,
         false,
         true},
        {"hidden offer without a network",
         false,
         false,
         false,
         "2024-05-01T10:00:00",
         {1, 2},
         0,
         true,
         false,
         false},
        {"shown offer cycles at four",
         true,
         false,
         true,
         "2024-05-01T10:00:00",
         {1, 2, 3, 4},
         0,
         true,
         false,
         false},
        {"bought pack stops counting",
         false,
         true,
         true,
         "2024-05-01T10:00:00",
         {1, 2},
         0,
         false,
         false,
         false},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetNow(c.now);
        GameData& record = Dm().GD;
        record.CanShowStarterBoost = c.canShow;
        record.BoughtStarterBoost = c.bought;
        record.CountLoseStarterBoost = 0;
        reachability_.SetNetworkAvailable(c.network);
        for (int value : c.writes) Dm().SetCountLoseStarterBoost(value);
        EXPECT_EQ(record.CountLoseStarterBoost, c.countAfter);
        EXPECT_EQ(record.CanShowStarterBoost, c.canShowAfter);
        EXPECT_EQ(Starter().IsOpen, c.starterOpens);
        EXPECT_EQ(Offers().XmasSale->IsOpen, c.seasonalOpens);
        if (Starter().IsOpen) Starter().OnClose();
        if (Offers().XmasSale->IsOpen) Offers().XmasSale->OnClose();
        Seconds(1.0);
    }
}

// A buyer losing three timed waves past the stage of purchase without angry charges gets the
// value-boost packs; buying the medium one there switches the panel to the large one.
TEST_F(OfferPanelsTest, ValueBoostPanelAfterThreeLossesAndItsHigherPack) {
    GameData& record = Dm().GD;
    record.BoughtStarterBoost = true;
    record.BoughtStaterBoostStage = 5;
    record.BoostAngry = 0;
    record.BoostFastGen = 3;
    ValueBoostPanel& panel = *Offers().ValueBoost;
    LoseFirstWave(10);
    LoseFirstWave(10);
    EXPECT_FALSE(panel.IsOpen);
    EXPECT_EQ(record.ValueBoostLoseCount, 2);
    LoseFirstWave(10);
    ASSERT_TRUE(panel.IsOpen);
    EXPECT_EQ(record.ValueBoostLoseCount, 0);
    EXPECT_TRUE(panel.Items[0].node->ActiveSelf());
    EXPECT_FALSE(panel.Items[2].node->ActiveSelf());
    EXPECT_TRUE(panel.GOMostPopular1->ActiveSelf());
    EXPECT_FALSE(panel.GOMostPopular2->ActiveInHierarchy());

    const int angry = record.BoostAngry;
    Buy(*panel.Items[1].buy);
    EXPECT_EQ(record.BoostAngry, angry + 10) << "the medium pack, granted once";
    EXPECT_TRUE(record.ValueBoostBoughtHigher);
    EXPECT_FALSE(panel.IsOpen);
    Seconds(1.0);
    panel.OnOpen();
    EXPECT_FALSE(panel.Items[0].node->ActiveSelf());
    EXPECT_TRUE(panel.Items[2].node->ActiveSelf());
    EXPECT_TRUE(panel.GOMostPopular2->ActiveInHierarchy());
    panel.OnClose();
    Seconds(1.0);

    // Losses on the stage of purchase or below do not count.
    LoseFirstWave(5);
    EXPECT_EQ(record.ValueBoostLoseCount, 0);
}

struct PartyCase {
    int bought;
    const char* product;
    const char* gems;
    const char* charges;
};

// The tier follows the packs bought and stops at the fourth; the pack is of the most-used
// booster, and its purchase pays through the reward box and counts the tier.
TEST_F(OfferPanelsTest, BoosterPartyTiers) {
    GameData& record = Dm().GD;
    Dm().UseSL();
    BoosterPartyPanel& panel = *Offers().BoosterParty;
    const std::vector<PartyCase> cases = {
        {0, "com.orvonix.sproutwar.boosterparty1", "x35", "x5"},
        {1, "com.orvonix.sproutwar.boosterparty2", "x190", "x10"},
        {2, "com.orvonix.sproutwar.boosterparty3", "x440", "x15"},
        {3, "com.orvonix.sproutwar.boosterparty4", "x1000", "x20"},
        {5, "com.orvonix.sproutwar.boosterparty4", "x1000", "x20"},
    };
    for (const PartyCase& c : cases) {
        SCOPED_TRACE(c.bought);
        record.BoosterPartyCount = c.bought;
        record.BPGSTimestamp = DataManager::NowTimestamp() + 3600.0 * 5 + 0.5;
        panel.OnOpen();
        EXPECT_EQ(panel.btnIap->productId, c.product);
        EXPECT_EQ(panel.txtGemQty->text, c.gems);
        EXPECT_EQ(panel.txtBoosterQty->text, c.charges);
        EXPECT_EQ(panel.txtBoosterName->text, "Slow Down");
        EXPECT_EQ(panel.imgBooster->recipe, "icon_slowdown");
        EXPECT_EQ(panel.txtTimeLeft->text, "05:00:00");
        panel.OnClose();
        Seconds(1.0);
    }

    record.BoosterPartyCount = 1;
    const int slowDown = record.BoostSlowDown;
    const int gems = record.Gem;
    panel.OnOpen();
    Buy(*panel.btnIap);
    EXPECT_EQ(record.BoosterPartyCount, 2);
    RewardPanel& reward = *Panels().Reward;
    ASSERT_TRUE(reward.IsOpen);
    EXPECT_EQ(reward.TxtTitle->text, "Booster Party Reward");
    reward.OnClaim();
    Seconds(3.0);
    EXPECT_EQ(record.BoostSlowDown, slowDown + 10);
    EXPECT_EQ(record.Gem, gems + 190);

    // The offer's end closes the panel.
    if (!panel.IsOpen) panel.OnOpen();
    SetNow("2024-05-01T16:00:00");
    Seconds(1.5);
    EXPECT_FALSE(panel.IsOpen);
}

struct StormCase {
    int bought;
    const char* small;
    const char* large;
    const char* smallGems;
    const char* largeGems;
};

// Both packs grow with each larger pack bought, the smaller stopping at the third and the
// larger at the fourth.
TEST_F(OfferPanelsTest, GemStormSizes) {
    GameData& record = Dm().GD;
    GemStormPanel& panel = *Offers().GemStorm;
    const std::vector<StormCase> cases = {
        {0, "com.orvonix.sproutwar.gemstorm1", "com.orvonix.sproutwar.gemstorm2", "60", "360"},
        {1, "com.orvonix.sproutwar.gemstorm2", "com.orvonix.sproutwar.gemstorm3", "360", "840"},
        {3, "com.orvonix.sproutwar.gemstorm3", "com.orvonix.sproutwar.gemstorm4", "840", "1920"},
        {9, "com.orvonix.sproutwar.gemstorm3", "com.orvonix.sproutwar.gemstorm4", "840", "1920"},
    };
    for (const StormCase& c : cases) {
        SCOPED_TRACE(c.bought);
        record.GemStormPackBought = c.bought;
        record.BPGSTimestamp = DataManager::NowTimestamp() + 1800.0 + 0.5;
        panel.OnOpen();
        EXPECT_EQ(panel.BtnGem1->productId, c.small);
        EXPECT_EQ(panel.BtnGem2->productId, c.large);
        EXPECT_EQ(panel.TxtGem1->text, c.smallGems);
        EXPECT_EQ(panel.TxtGem2->text, c.largeGems);
        EXPECT_EQ(panel.txtTimeLeft->text, "30:00");
        panel.OnClose();
        Seconds(1.0);
    }
    EXPECT_EQ(GemStormPanel::GetGem(5), 30);
    EXPECT_EQ(GemStormPanel::GetGem(-1), 30);

    // The smaller pack leaves the sizes; the larger one grows them.
    record.GemStormPackBought = 0;
    const int gems = record.Gem;
    panel.OnOpen();
    Buy(*panel.BtnGem1);
    EXPECT_EQ(record.GemStormPackBought, 0);
    EXPECT_FALSE(panel.IsOpen);
    Seconds(1.0);
    panel.OnOpen();
    Buy(*panel.BtnGem2);
    EXPECT_EQ(record.GemStormPackBought, 1);
    EXPECT_FALSE(panel.IsOpen);
    Seconds(3.0);
    EXPECT_EQ(record.Gem, gems + 60 + 360);
}

// The daily offer is drawn at each new day; its button stays hidden unless the testing
// setting turns it on, and then hides itself when the offer ends.
TEST_F(OfferPanelsTest, DailyOfferButtonFollowsTheSwitchAndTheOffersEnd) {
    GameData& record = Dm().GD;
    BPGSController& button = *Offers().BPGS;
    SetNow("2024-05-02T10:00:00");
    Dm().SetLastOnlineDay(DataManager::TodayDayOfYear());
    const double left = record.BPGSTimestamp - DataManager::NowTimestamp();
    EXPECT_EQ(left, record.BPGSShowBP ? 86400.0 : 3600.0);
    button.Check();
    EXPECT_FALSE(button.btn->node()->ActiveSelf());

    settings_.SetInt(DataManager::kBPGSTestingKey, 1);
    record.BPGSShowBP = false;
    record.BPGSTimestamp = DataManager::NowTimestamp() + 90.5;
    button.Check();
    ASSERT_TRUE(button.btn->node()->ActiveSelf());
    EXPECT_EQ(button.txtName->text, "GEM STORM");
    EXPECT_TRUE(button.spnGS->ActiveSelf());
    EXPECT_EQ(button.txtTime->text, "01:30");
    Press(*button.node(), "BtnBPGS");
    EXPECT_TRUE(Offers().GemStorm->IsOpen);
    Seconds(91.0);
    EXPECT_FALSE(Offers().GemStorm->IsOpen);
    EXPECT_FALSE(button.btn->node()->ActiveSelf());
}

struct SeasonCase {
    const char* now;
    bool on;
};

// The window runs from 10 December at midnight until the new year, by the game's clock, and
// the HUD shows the seasonal button instead of the starter one while it runs.
TEST_F(OfferPanelsTest, SeasonalWindowEdges) {
    const std::vector<SeasonCase> cases = {
        {"2024-12-09T23:59:59", false},
        {"2024-12-10T00:00:00", true},
        {"2024-12-31T23:59:59", true},
        {"2025-01-01T00:00:00", false},
    };
    for (const SeasonCase& c : cases) {
        SCOPED_TRACE(c.now);
        SetNow(c.now);
        Ui().CheckStarterBoost();
        EXPECT_EQ(offer_panels::SeasonalSaleOn(), c.on);
        EXPECT_EQ(Ui().BtnXmasSale->node()->ActiveSelf(), c.on);
        EXPECT_EQ(Ui().BtnStarterBoost->node()->ActiveSelf(), !c.on);
    }

    SetNow("2024-12-31T23:00:00");
    XmasSalePanel& panel = *Offers().XmasSale;
    Dm().GD.XmasPack2 = true;
    panel.OnOpen();
    EXPECT_EQ(panel.TxtTimeEnd->text, "End in: 1h 0m 0s");
    EXPECT_TRUE(panel.BtnPack1->node()->GetComponent<ScaleButton>()->interactable());
    EXPECT_FALSE(panel.BtnPack2->node()->GetComponent<ScaleButton>()->interactable());
    Buy(*panel.BtnPack1);
    EXPECT_TRUE(Dm().GD.XmasPack1);
    EXPECT_FALSE(panel.IsOpen);
    Dm().GD.XmasPack3 = true;
    Ui().CheckStarterBoost();
    EXPECT_FALSE(offer_panels::SeasonalSaleOn());
    EXPECT_FALSE(Ui().BtnXmasSale->node()->ActiveSelf());
}

// A press reports where the offer was opened from; without a network it shows the notice and
// closes the offer.
TEST_F(OfferPanelsTest, BuyPressIsReportedAndRefusedWithoutANetwork) {
    Ui().CheckStarterBoost();
    Press(*Ui().BtnStarterBoost->node(), "BtnStarterBoost");
    ASSERT_TRUE(Starter().IsOpen);
    reachability_.SetNetworkAvailable(false);
    Press(*Starter().node(), "BtnBuy");
    EXPECT_EQ(Notice(), PanelUIController::kNoInternetNotice);
    EXPECT_FALSE(Starter().IsOpen);
    Seconds(1.0);
    Starter().OnOpen();
    Press(*Starter().node(), "BtnBuy");

    std::vector<std::string> positions;
    std::ifstream file(folder_.Path() / plat::kAnalyticsFileName);
    for (std::string line; std::getline(file, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event.value("event", "") == "BuyStarterBoost")
            positions.push_back(event["params"].value("position", ""));
    }
    EXPECT_EQ(positions, (std::vector<std::string>{"Home", "Start"}));
}

}  // namespace

/*
 * Exercises the plant shop and the gem page inside the HUD scene, with a simulated ad network
 * behind the video offers. A test writes the player's record directly, opens the list so that its
 * rows redraw from it, then presses or calls a row's purchase and checks the gold, gems, garden
 * and purchase counts. Rows with a given kind of offer are searched for in the game's tables
 * instead of being fixed by number. That search changes the record, so a row is opened after it,
 * at the record level it returned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/garden/PlantShowUpType.h"
#include "game/monetisation/AdsChain.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/monetisation/SimulatedAdView.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/garden/DronePanel.h"
#include "game/ui/rewards/MoneyTreePanel.h"
#include "game/ui/shop/ShopPanel.h"
#include "game/ui/shop/ShopPlantItem.h"
#include "game/ui/shop/ShopUIController.h"
#include "game/ui/store/ValueGemPanel.h"
#include "tests/game/ui/HudFixture.h"
#include "tests/support/LogCapture.h"

namespace {

// Levels count from 0, so the shop list holds 170 rows.
constexpr int kTopLevel = 169;

// The HUD scene with the ad chain of this build, the shop list and the gem page.
class ShopTest : public hud_test::HudTest {
  protected:
    ShopTest() {
        BuildAdsChain(engine_->Scenes().Active()->Root());
        Step();
    }

    static ShopUIController& Shop() { return *Ui().ShopUIController; }
    static ShopPanel& GemPage() { return *Ui().ShopPanel; }
    static SimulatedAdNetwork& Network() {
        return *eng::Engine::Current()
                    .Scenes()
                    .Active()
                    ->Root()
                    .GetComponentInChildren<SimulatedAdNetwork>();
    }
    // Null when no ad is on the screen. A view already marked as destroyed can still be found in
    // the tree, so it counts as gone.
    static SimulatedAdView* AdView() {
        auto* view = Network().node()->GetComponentInChildren<SimulatedAdView>();
        return view && !view->node()->IsDestroyed() ? view : nullptr;
    }

    // A press and release on the button, as the pointer gives them.
    static void Press(ScaleButton* button) {
        // Whether the button is shown or interactable is not checked, because a press on a
        // disabled button has a response of its own that a test relies on.
        ASSERT_NE(button, nullptr);
        const eng::PointerEvent tap;
        button->OnPointerDown(tap);
        button->OnPointerUp(tap);
        button->OnPointerClick(tap);
    }

    // Opens the shop with the record at `highest` and gives the rows time to redraw.
    ShopPlantItem& OpenAt(int highest, int level) {
        Dm().GD.HighestPlantLevel = highest;
        Shop().OnOpen();
        Seconds(0.1);
        return *Shop().Item(level);
    }

    // AddPlant without a slot reports false once it can place no more, which ends the loop with
    // the garden full of level 0 plants.
    void FillGarden() {
        while (Gpc().AddPlant(PlantShowUpType::Straight, 0, false)) {
        }
        Seconds(0.1);
    }
    // Counts in the saved grid, not among the plants on screen; each comparison adds 1 or 0.
    int PlantsOfLevel(int level) const {
        int count = 0;
        for (int slotLevel : Dm().GD.GridPlant) count += slotLevel == level;
        return count;
    }

    // The lowest record level, and its lowest row level, for which `wanted` holds; the record
    // is left at that level.
    std::optional<std::pair<int, int>> FindRow(const std::function<bool(int, int)>& wanted) {
        for (int highest = 0; highest <= kTopLevel; ++highest) {
            // Written before the question is asked, because the video level is worked out from the
            // record and not from the arguments.
            Dm().GD.HighestPlantLevel = highest;
            for (int level = 0; level <= kTopLevel; ++level)
                if (wanted(highest, level)) return std::pair{highest, level};
        }
        // After a search without a match the record is left at the top level.
        return std::nullopt;
    }
    // Valid only while the record's highest level equals the first argument, as FindRow arranges:
    // VideoLevelPlant reads the record itself. Levels 0 to 3 never count.
    bool IsVideoRow(int highest, int level) const {
        return level > 3 && level == Dm().VideoLevelPlant() && Sold(highest, level);
    }
    // Gems buy the levels two and three below the record, such as 18 and 17 at a record of 20, if
    // they have reached the first gem level and are on sale.
    bool IsGemRow(int highest, int level) const {
        return (highest - level == 2 || highest - level == 3) && level >= Tables().GemMinUnlock() &&
               Sold(highest, level);
    }
    // A row goes on sale one level before its table value: with ShopLevelUnlock 10 it is sold from
    // a record of 9.
    static bool Sold(int highest, int level) {
        return highest >= Tables().PlantDatas[level].ShopLevelUnlock - 1;
    }
};

TEST_F(ShopTest, TwoLevelZeroGoldPurchasesCostAHundredThenTheSinglePrecisionRaise) {
    Dm().GD.Gold = 1000;
    ShopPlantItem& row = OpenAt(0, 0);
    EXPECT_EQ(row.TxtPrice->text, "100");
    Press(row.BtnBuy);
    EXPECT_DOUBLE_EQ(Dm().GD.Gold, 900.0);
    Seconds(0.2);  // the count rises while the shop keeps game time stopped
    EXPECT_EQ(Dm().GD.PlantBuyCount[0], 1);
    // 1.07 has no exact float value, and the nearest one is slightly larger, so the price is a
    // little over 107 while the label rounds it to "107". Computing this in double precision alone
    // would give a different cost.
    const double raised = 100.0 * static_cast<double>(1.07f);
    EXPECT_GT(raised, 107.0);
    EXPECT_DOUBLE_EQ(row.Cost, raised);
    EXPECT_EQ(row.TxtPrice->text, "107");
    Press(row.BtnBuy);
    // The second purchase takes the unrounded price, not the 107 on the label.
    EXPECT_DOUBLE_EQ(Dm().GD.Gold, 900.0 - raised);
    EXPECT_EQ(PlantsOfLevel(0), 2);
}

TEST_F(ShopTest, AtTheTopLevelEveryOfferedLevelIsARealLevel) {
    Dm().GD.HighestPlantLevel = kTopLevel;
    const PlantDatabase& raw = Tables().PlantDatabase;
    EXPECT_EQ(Dm().ShopLevelPlant(), static_cast<int>(raw.ShopLevelUnlock.size()) - 1);
    EXPECT_EQ(Dm().QuickBuyLevelPlant(), static_cast<int>(raw.QuickBuyLevelUnlock.size()) - 1);
    EXPECT_EQ(Dm().AutoLevelPlant(), static_cast<int>(raw.AutoLevelUnlock.size()) - 1);
    EXPECT_EQ(Dm().DroneLevelPlant(), static_cast<int>(raw.DroneLevelUnlock.size()) - 1);
    // The video level counts the raw array itself, one past its last level; it stays a level.
    const int video = Dm().VideoLevelPlant();
    EXPECT_EQ(video, std::min(static_cast<int>(raw.VideoLevelUnlock.size()), kTopLevel));

    ShopPlantItem& top = OpenAt(kTopLevel, kTopLevel);
    EXPECT_TRUE(top.GoldOffered());
    ShopPlantItem& videoRow = *Shop().Item(video);
    EXPECT_TRUE(videoRow.VideoOffered());
    EXPECT_FALSE(videoRow.GoldOffered());
    Dm().GD.PlantVideoBuy[video] = true;
    // The row has to be set up again to pick up the changed record. Once its video plant has been
    // taken, a row offers gold in place of the video.
    videoRow.SetupData(video);
    EXPECT_FALSE(videoRow.VideoOffered());
    EXPECT_TRUE(videoRow.GoldOffered());
}

TEST_F(ShopTest, RowShowsExactlyTheOffersItsLevelHas) {
    struct Case {
        const char* name;
        std::function<bool(int, int)> row;
        bool discovered, hint, video, gem, gold;
    };
    // Each condition picks out one kind of row. The gold and the gem case both leave out the video
    // level, since a video offer would change which buttons the row shows.
    const Case cases[] = {
        {"undiscovered and not yet sold", [](int h, int l) { return h == 0 && l == 5; }, false,
         true, false, false, false},
        {"discovered, not yet sold", [](int h, int l) { return l > 0 && h >= l && !Sold(h, l); },
         true, true, false, false, false},
        {"two below the record but below the first gem level: gold",
         [this](int h, int l) {
             return h - l == 2 && l < Tables().GemMinUnlock() && Sold(h, l) && !IsVideoRow(h, l);
         },
         true, false, false, false, true},
        {"gem only", [this](int h, int l) { return IsGemRow(h, l) && !IsVideoRow(h, l); }, true,
         false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::pair<int, int>> found = FindRow(c.row);
        ASSERT_TRUE(found);
        ShopPlantItem& row = OpenAt(found->first, found->second);
        EXPECT_EQ(row.Discovered(), c.discovered);
        // Comparing two truth values checks both directions: unknown levels hide their damage and
        // have a black icon, and discovered ones must do neither.
        EXPECT_EQ(row.TxtDamage->text == ShopPlantItem::kUnknownStat, !c.discovered);
        EXPECT_EQ(row.ImgIconPlant->color == eng::Color(0, 0, 0, 255), !c.discovered);
        EXPECT_EQ(row.GOUnlock->ActiveSelf(), c.hint);
        EXPECT_EQ(row.VideoOffered(), c.video);
        EXPECT_EQ(row.GemOffered(), c.gem);
        EXPECT_EQ(row.GoldOffered(), c.gold);
        // Closed so that the next case opens the list afresh at its own record level.
        Shop().Close();
    }
}

// A row with both the video and the gem offer shows both and hides gold; with the built-in
// table the video level lies at least four below the record, so no such row comes up.
TEST_F(ShopTest, BuiltInTableNeverOffersVideoAndGemOnOneRow) {
    // With no match the search runs through all 170 × 170 pairs of record and row level, so this
    // holds for the whole table and not for a sample.
    EXPECT_FALSE(FindRow([this](int h, int l) { return IsVideoRow(h, l) && IsGemRow(h, l); }));
}

TEST_F(ShopTest, GoldButtonIsUsableExactlyWhenTheGoldCoversThePrice) {
    ShopPlantItem& row = OpenAt(0, 0);
    for (double gold : {99.0, 100.0, 101.0}) {
        // Goes through SetGold, not the field, because the open list has to be told of the change.
        // The three amounts sit just below, at and just above the price of 100.
        Dm().SetGold(gold);
        Seconds(0.1);  // every change of gold redraws the open list
        EXPECT_EQ(row.BtnBuy->interactable(), gold >= 100.0) << gold;
    }
    EXPECT_EQ(Shop().Item(1)->BtnBuy->interactable(), false) << "undiscovered";
}

TEST_F(ShopTest, PurchasesOnAFullGardenCostNothing) {
    // Both rows are looked up first, as the search moves the record; OpenAt later sets the level
    // that belongs to each row.
    const auto gemRow = FindRow([this](int h, int l) { return IsGemRow(h, l); });
    const auto videoRow = FindRow([this](int h, int l) { return IsVideoRow(h, l); });
    ASSERT_TRUE(gemRow && videoRow);
    FillGarden();
    Dm().GD.Gold = 1e30;
    Dm().GD.Gem = 1000;
    // The handlers are called directly, so the refusal has to come from the purchase itself and
    // not from a disabled button.
    for (auto [highest, level, buy] :
         {std::tuple{0, 0, &ShopPlantItem::OnBuy},
          std::tuple{gemRow->first, gemRow->second, &ShopPlantItem::OnBuyGem},
          std::tuple{videoRow->first, videoRow->second, &ShopPlantItem::OnBuyVideo}}) {
        ShopPlantItem& row = OpenAt(highest, level);
        (row.*buy)();
        EXPECT_EQ(Notice(), std::optional<std::string>("Not enough space!"));
        EXPECT_DOUBLE_EQ(Dm().GD.Gold, 1e30);
        EXPECT_EQ(Dm().GD.Gem, 1000);
        EXPECT_EQ(AdView(), nullptr) << "the slot is checked before the video";
    }
}

TEST_F(ShopTest, TooFewGemsOpensTheGemOfferAndPlacesNothing) {
    const auto found = FindRow([this](int h, int l) { return IsGemRow(h, l); });
    ASSERT_TRUE(found);
    ShopPlantItem& row = OpenAt(found->first, found->second);
    const int price = Tables().PlantDatas[row.Level].GemPrice;
    // One gem short must place nothing and take nothing, while the exact price further down
    // succeeds and leaves 0.
    Dm().GD.Gem = price - 1;
    test_support::LogCapture log;
    Press(row.BtnBuyGem);
    EXPECT_TRUE(log.Contains("the gem offer opens"));
    EXPECT_TRUE(Ui().Store.ValueGem->IsOpen);
    EXPECT_EQ(PlantsOfLevel(row.Level), 0);
    EXPECT_EQ(Dm().GD.Gem, price - 1);

    Dm().GD.Gem = price;
    Press(row.BtnBuyGem);
    EXPECT_EQ(PlantsOfLevel(row.Level), 1);
    EXPECT_EQ(Dm().GD.Gem, 0);
    // The count of a gold purchase rises after a short wait, so checking at once would miss a
    // count raised by mistake.
    Seconds(0.2);
    EXPECT_EQ(Dm().GD.PlantBuyCount[row.Level], 0) << "gem plants never raise a price";
}

TEST_F(ShopTest, VideoPlantComesOnlyWithAVideoWatchedToItsEnd) {
    const auto found = FindRow([this](int h, int l) { return IsVideoRow(h, l); });
    ASSERT_TRUE(found);
    ShopPlantItem& row = OpenAt(found->first, found->second);
    Press(row.BtnBuyVideo);
    ASSERT_NE(AdView(), nullptr);
    // One second before the ad's end, so the close that follows must neither pay nor remove the
    // view; the next wait of 1.5 seconds passes the end by half a second.
    Seconds(SimulatedAdNetwork::kAdSeconds - 1.0);
    AdView()->Close();  // too early: the close button is not there yet
    EXPECT_EQ(PlantsOfLevel(row.Level), 0);
    EXPECT_FALSE(Dm().GD.PlantVideoBuy[row.Level]);

    Seconds(1.5);
    AdView()->Close();
    Step();  // the network reports the reward on the main loop
    EXPECT_EQ(PlantsOfLevel(row.Level), 1);
    EXPECT_TRUE(Dm().GD.PlantVideoBuy[row.Level]);
    EXPECT_FALSE(Shop().IsOpen);

    Network().SetNoFill(true);
    row.SetupData(row.Level);
    ShopPlantItem& again = OpenAt(found->first, found->second);
    // Called directly because this row's video plant is already taken and it no longer offers a
    // video. With no ad to be had, the handler answers with a notice.
    again.OnBuyVideo();
    EXPECT_EQ(Notice(), std::optional<std::string>("Reward video is loading!"));
}

TEST_F(ShopTest, DisabledGoldButtonOffersAWayToEarnGold) {
    Dm().GD.Gold = 0;
    ShopPlantItem& row = OpenAt(0, 0);
    ASSERT_FALSE(row.BtnBuy->interactable());
    Press(row.BtnBuy);
    const MoneyTreePanel* tree = Ui().Rewards.MoneyTree;
    const DronePanel* drone = Ui().DronePanel;
    // Either panel counts as a way to earn gold, and each may be absent, so the pointers are
    // checked before use.
    EXPECT_TRUE((drone && drone->IsOpen) || (tree && tree->IsOpen));
    EXPECT_EQ(PlantsOfLevel(0), 0);
}

TEST_F(ShopTest, OpeningScrollsToTheTopOrToTheRowSixBelowTheRecord) {
    OpenAt(3, 0);
    EXPECT_FLOAT_EQ(Shop().Scroll->NormalizedPosition(), 0.0f);
    Shop().Close();

    // With the record at 60 the list scrolls to row 60 - 6 = 54; at a record of 3 there is no such
    // row and it stays at the top.
    OpenAt(60, 54);
    const eng::Node& row = *Shop().Item(54)->node();
    // The row's position is its centre, so half its height is added to reach the upper edge. That
    // edge must meet the top of the view, half the view's height above its middle.
    const float rowTop = Shop().Content->localPosition.y + row.localPosition.y + row.size.y * 0.5f;
    EXPECT_NEAR(rowTop, Shop().Scroll->node()->size.y * 0.5f, 1e-3);
    // Rows outside the view keep their place in the list but have their graphics switched off.
    EXPECT_TRUE(Shop().Item(54)->goGraphic->ActiveSelf());
    EXPECT_FALSE(Shop().Item(0)->goGraphic->ActiveSelf()) << "far above: drawn not at all";
    EXPECT_FALSE(Shop().Item(kTopLevel)->goGraphic->ActiveSelf());
}

TEST_F(ShopTest, ShopButtonOpensTheListAndTheGemCounterTheGemPage) {
    Press(Ui().FeatureButtons().Shop());
    EXPECT_TRUE(Shop().IsOpen);
    EXPECT_EQ(Shop().Items.size(), 170u);
    Press(Ui().Canvas->Find("GemBar")->GetComponent<ScaleButton>());
    EXPECT_TRUE(GemPage().IsOpen);
    EXPECT_FALSE(Shop().IsOpen) << "one panel at a time";
}

TEST_F(ShopTest, FreeGemVideoCountsDownToTheNextOne) {
    // 3725 seconds are 3600 + 2 × 60 + 5, so one hour, two minutes and five seconds, with each
    // part padded to two digits.
    EXPECT_EQ(ShopPanel::CooldownText(3725), "Available in 01:02:05");
    EXPECT_EQ(ShopPanel::CooldownText(6 * 3600), "Available in 06:00:00");

    Dm().GD.FreeGemTimestamp = DataManager::NowTimestamp() + 2.0;
    GemPage().OnOpen();
    EXPECT_EQ(GemPage().TxtFreeGemCooldown->text, "Available in 00:00:02");
    EXPECT_FALSE(GemPage().BtnGemWatch->interactable());
    Seconds(1.0);
    EXPECT_EQ(GemPage().TxtFreeGemCooldown->text, "Available in 00:00:01");
    // Together with the second before it this passes the two-second cooldown by a twentieth of a
    // second, enough for the button to become usable again.
    Seconds(1.05);
    EXPECT_EQ(GemPage().TxtFreeGemCooldown->text, "Available 1/1");
    ASSERT_TRUE(GemPage().BtnGemWatch->interactable());

    const int gems = Dm().Gem();
    Press(GemPage().BtnGemWatch);
    Seconds(SimulatedAdNetwork::kAdSeconds + 0.5);
    AdView()->Close();
    Seconds(3.0);  // the gems fly to the counter
    EXPECT_EQ(Dm().Gem(), gems + 3);
    // The next free video is six hours after the reward. The tolerance of 4 seconds leaves room
    // for the three spent waiting for the gems.
    EXPECT_NEAR(Dm().GD.FreeGemTimestamp - DataManager::NowTimestamp(), 6 * 3600.0, 4.0);
    EXPECT_FALSE(GemPage().BtnGemWatch->interactable());
}

}  // namespace

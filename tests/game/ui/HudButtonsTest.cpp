/*
 * Drives the HUD's buttons through the game data behind them. Most tests write fields of that
 * data, call the refresh that reads them, and check captions, grey look, prices, notices or
 * whether a button can be pressed. The badge and language tests instead wait for time to pass or
 * switch the language and expect the HUD to follow unasked. The remaining tests look at what the
 * player sees and feels: drawing order, caption contrast and the shrink of a pressed button.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/DrawOrder.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/art/BattleBannerArt.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/garden/PlantShowUpType.h"
#include "game/ui/GreyLook.h"
#include "game/ui/ScaleButton.h"
#include "tests/game/ui/HudFixture.h"

using namespace sproutwar;

namespace {

using Button = LockedButton;

class HudButtonsTest : public hud_test::HudTest {
  protected:
    // Both refreshes are needed, as the mission button has a check of its own. Stages count from
    // zero here, while captions show the number plus one.
    void AtStage(int stage) {
        Dm().GD.CurrentStage = stage;
        Ui().CheckButtons();
        Ui().CheckBtnMission();
    }
    static bool CaptionShown(const Button& button) { return button.Caption->ActiveSelf(); }
    static const std::string& Label(const Button& button) { return button.TxtUnlock->text; }
    static const UnlockBoostConfig& Unlock() { return Tables().UnlockBoostConfig; }
    // Fills the quick-buy button's refresh, which waits 0.05 s.
    void RefreshQuickBuy() {
        Ui().OnUpdateBtnAddPlant();
        Seconds(0.1);
    }
};

struct LockRow {
    const char* name;
    // The button and the stage are functions, so they are looked up when the row runs and not when
    // the table is built.
    std::function<const Button&()> button;
    std::function<int()> stage;
    std::function<void(GameData&)> give;  // what else unlocks it (nothing for stage-only rows)
    // True for the feature buttons, which a lock makes unpressable. False for boosters, whose lock
    // changes the look but leaves the button working.
    bool setsInteractable;
};

// Stage-locked buttons: locked one stage before, unlocked at the stage; boosters also by
// stock, running time or their tutorial.
TEST_F(HudButtonsTest, LockTableRows) {
    UIController& ui = Ui();
    const std::vector<LockRow> rows = {
        {"endless harvest", [&]() -> const Button& { return ui.FeatureButtons().EndlessHarvest(); },
         [] { return 9; }, nullptr, true},
        {"endless seed", [&]() -> const Button& { return ui.FeatureButtons().EndlessSeed(); },
         [] { return 14; }, nullptr, true},
        {"mission", [&]() -> const Button& { return ui.FeatureButtons().Mission(); },
         [] { return Unlock().MissionUnlockStage; }, nullptr, true},
        {"fast gen stock", [&]() -> const Button& { return ui.Boosters().FastGen(); },
         [] { return Unlock().FastGenUnlockStage; }, [](GameData& r) { r.BoostFastGen = 1; },
         false},
        {"fast gen tutorial", [&]() -> const Button& { return ui.Boosters().FastGen(); },
         [] { return Unlock().FastGenUnlockStage; }, [](GameData& r) { r.DoneFastGenTut = true; },
         false},
        {"auto merge time", [&]() -> const Button& { return ui.Boosters().AutoMerge(); },
         [] { return Unlock().AutoMergeUnlockStage; }, [](GameData& r) { r.TimeAutoMerge = 5; },
         false},
        {"double rich stock", [&]() -> const Button& { return ui.Boosters().DoubleRich(); },
         [] { return Unlock().DoubleUnlockStage; }, [](GameData& r) { r.BoostDoubleRich = 2; },
         false},
        {"slow down tutorial", [&]() -> const Button& { return ui.Boosters().SlowDown(); },
         [] { return Unlock().SlowUnlockStage; }, [](GameData& r) { r.DoneSlowDownTut = true; },
         false},
    };
    for (const LockRow& row : rows) {
        SCOPED_TRACE(row.name);
        const int stage = row.stage();
        const Button& button = row.button();
        // A copy of the data from before the row. Without putting it back, the stock given in
        // "fast gen stock" would keep that button unlocked in the next row, which expects it
        // locked.
        const GameData fresh = Dm().GD;

        // For the endless harvest row the stage is 9, so this sets 8 and the label must read
        // "Unlock at stage 10".
        AtStage(stage - 1);
        // The caption and the unlock label are separate: while locked, the caption is hidden and
        // the label carries the text.
        EXPECT_FALSE(CaptionShown(button));
        EXPECT_EQ(Label(button), "Unlock at stage " + std::to_string(stage + 1));
        if (row.setsInteractable) {
            EXPECT_FALSE(button.Btn->interactable());
        }

        // The limit is inclusive: reaching the stage itself unlocks the button, and an empty label
        // is the sign of it.
        AtStage(stage);
        EXPECT_EQ(Label(button), "");
        if (row.setsInteractable) {
            EXPECT_TRUE(button.Btn->interactable());
        }

        if (row.give) {
            // Going back to stage 0 first takes the stage out of play, so the gift alone must
            // unlock the button.
            AtStage(0);
            row.give(Dm().GD);
            // The rows with a gift are all boosters, so the mission's separate check is not needed
            // here.
            Ui().CheckButtons();
            EXPECT_EQ(Label(button), "") << "unlocked before its stage";
        }
        // No refresh is needed after this, since the next row begins with AtStage.
        Dm().GD = fresh;
    }
}

TEST_F(HudButtonsTest, BoosterLockLookIsGreyAndCaptionHidesWhileRunning) {
    AtStage(0);
    EXPECT_TRUE(Ui().Boosters().SlowDown().Grey->grey);
    EXPECT_TRUE(Ui().Boosters().SlowDown().Btn->interactable())
        << "a locked booster still opens its panel";
    // Running time unlocks the look even at stage 0, yet hides the caption.
    Dm().GD.TimeSlowDown = 30;
    Ui().CheckButtons();
    EXPECT_FALSE(Ui().Boosters().SlowDown().Grey->grey);
    EXPECT_FALSE(CaptionShown(Ui().Boosters().SlowDown())) << "running";
    // The time must be cleared before the refresh in AtStage, because the caption shows only for a
    // booster that is both unlocked and idle.
    Dm().GD.TimeSlowDown = 0;
    AtStage(Unlock().SlowUnlockStage);
    EXPECT_TRUE(CaptionShown(Ui().Boosters().SlowDown()));
}

TEST_F(HudButtonsTest, LockedMissionButtonTellsItsStage) {
    AtStage(0);
    // Calls the disabled button's action directly, without a simulated press.
    Ui().FeatureButtons().Mission().Btn->DisableAction();
    EXPECT_EQ(Notice(),
              "Missions is unlock at stage " + std::to_string(Unlock().MissionUnlockStage + 1));
}

TEST_F(HudButtonsTest, StockBadgesShowTheCount) {
    Dm().GD.BoostAngry = 3;
    Ui().UpdateAngryBtn();
    EXPECT_TRUE(Ui().Boosters().Angry().GOCount->ActiveSelf());
    EXPECT_EQ(Ui().Boosters().Angry().TxtCount->text, "3");
    // An empty stock hides the whole badge instead of showing a zero.
    Dm().GD.BoostAngry = 0;
    Ui().UpdateAngryBtn();
    EXPECT_FALSE(Ui().Boosters().Angry().GOCount->ActiveSelf());
}

TEST_F(HudButtonsTest, QuickBuyFallsBackToItsLevelWhenNothingIsAffordable) {
    Dm().GD.HighestPlantLevel = 12;
    // With no gold the button still offers a level and its price, taken from the quick-buy level,
    // but cannot be pressed.
    Dm().SetGold(0.0);
    RefreshQuickBuy();
    EXPECT_EQ(Ui().QuickBuy().OfferedLevel(), Dm().QuickBuyLevelPlant());
    EXPECT_DOUBLE_EQ(Ui().QuickBuy().OfferedPrice(), Dm().PlantCost(Dm().QuickBuyLevelPlant()));
    EXPECT_FALSE(Ui().QuickBuy().Button()->interactable());

    // Enough gold for any price the test can meet, so the offer moves to the highest level that
    // may be bought.
    Dm().SetGold(1e30);
    RefreshQuickBuy();
    EXPECT_EQ(Ui().QuickBuy().OfferedLevel(), Dm().HighestCanBuyLevelPlant());
    EXPECT_GT(Ui().QuickBuy().OfferedLevel(), 0);
    EXPECT_TRUE(Ui().QuickBuy().Button()->interactable());

    // The gold is still 1e30, so the unfinished tutorial is the one thing that blocks the button.
    Dm().GD.DoneHardTut = false;
    RefreshQuickBuy();
    EXPECT_FALSE(Ui().QuickBuy().Button()->interactable()) << "never before the first tutorial";
}

TEST_F(HudButtonsTest, QuickBuyOnAFullGridCostsNothing) {
    Dm().SetGold(1000.0);
    RefreshQuickBuy();
    // Read before buying, so the check uses the price that was on offer at the press.
    const double price = Ui().QuickBuy().OfferedPrice();
    Ui().OnAddPlant();
    EXPECT_DOUBLE_EQ(Dm().Gold(), 1000.0 - price);
    ASSERT_NE(Gpc().GridPlants[0]->CurrentPlant(), nullptr);

    // Fills the remaining slots until no free one is returned. The plants are added through the
    // controller and not through the buy button.
    while (GridPlantController* free = Gpc().GetFreeGridPlant())
        Gpc().AddPlant(PlantShowUpType::Straight, 0, free->ID, false);
    // Taken after the fill, so just the refused purchase can make a difference.
    const double before = Dm().Gold();
    Ui().OnAddPlant();
    EXPECT_EQ(Notice(), "Not enough space!");
    EXPECT_DOUBLE_EQ(Dm().Gold(), before);
}

TEST_F(HudButtonsTest, StarterBoostTimeText) {
    // The text starts at the largest unit that is not zero and keeps the zeros after it, so 3600
    // gives "1h 0m 0s". From one day up the seconds are dropped: 90061 is 86400 + 3600 + 60 + 1
    // and reads "1d 1h 1m".
    const std::vector<std::pair<int, std::string>> cases = {
        {259200, "3d 0h 0m"}, {90061, "1d 1h 1m"}, {3661, "1h 1m 1s"}, {3600, "1h 0m 0s"},
        {61, "1m 1s"},        {59, "59s"},         {0, "0s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(UIController::StarterBoostText(seconds), text);
}

TEST_F(HudButtonsTest, DisablingAllButtonsLeavesTheMissionButtonAlone) {
    // The mission button must be unlocked first; a locked one could not be pressed anyway and
    // would prove nothing.
    AtStage(Unlock().MissionUnlockStage);
    Ui().DisableAllButtons();
    EXPECT_FALSE(Ui().FeatureButtons().Shop()->interactable());
    EXPECT_TRUE(Ui().FeatureButtons().Mission().Btn->interactable());
    Ui().EnableAllButtons();
    EXPECT_TRUE(Ui().FeatureButtons().Shop()->interactable());
}

TEST_F(HudButtonsTest, ShopBadgeFollowsTheFreeGemTime) {
    // Two seconds ahead, so the first check falls before the free gem is due and the one after 2.5
    // s falls behind it.
    Dm().GD.FreeGemTimestamp = DataManager::NowTimestamp() + 2.0;
    Step();
    EXPECT_FALSE(Ui().FeatureButtons().ShopGem()->ActiveSelf());
    Seconds(2.5);
    EXPECT_TRUE(Ui().FeatureButtons().ShopGem()->ActiveSelf());
    EXPECT_TRUE(Ui().FeatureButtons().Shop()->Noti->ActiveSelf());
}

}  // namespace

namespace {

// Whatever the battlefield draws (zombies, hit-point bars, damage numbers, banners) comes
// before the HUD's top bar and buttons in drawing order, so none of it covers them.
TEST_F(HudButtonsTest, BattlefieldDrawsUnderTheTopBarAndTheButtons) {
    Battle().StartStage();
    // Leaves time for zombies to come onto the field.
    Seconds(6.0);
    const std::vector<eng::DrawItem> order = eng::CollectDrawOrder(*engine_);
    // Climbs from the node itself through its parents, so the named root counts as being under
    // itself.
    auto isUnder = [](const eng::Node& node, const char* root) {
        for (const eng::Node* at = &node; at; at = at->Parent())
            if (at->Name() == root) return true;
        return false;
    };
    // The size of the list stands for "no HUD node found yet", as no index can reach it.
    size_t lastBattlefield = 0, firstHud = order.size();
    int zombies = 0;
    for (size_t i = 0; i < order.size(); ++i) {
        const eng::Node& node = *order[i].node;
        // Overwritten at each match, so it ends as the battlefield's last item, while firstHud is
        // set once and keeps the first.
        if (isUnder(node, "Battlefield")) lastBattlefield = i;
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        if (isUnder(node, "Battlefield") && node.Name().rfind("PfEnemy", 0) == 0) ++zombies;
        if (firstHud == order.size() && (node.Name() == "TopBar" || node.Name() == "BtnSetting"))
            firstHud = i;
    }
    // Guards against an empty field, where the order would hold without any zombie having been
    // drawn.
    EXPECT_GT(zombies, 0);
    EXPECT_LT(lastBattlefield, firstHud);
}

}  // namespace

namespace {

// Relative luminance and contrast ratio of two opaque colours, as accessibility guides define
// them.
double Luminance(eng::Color c) {
    // Turns a stored colour byte into linear light, with a straight segment for the darkest
    // values. The three weights add up to 1, so white gives 1 and black 0.
    auto channel = [](uint8_t value) {
        const double v = value / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Sorting by brightness makes the order of the arguments irrelevant. White against black gives
// 1.05 / 0.05 = 21, and equal colours give 1.
double Contrast(eng::Color a, eng::Color b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Blends a translucent colour onto an opaque one. The added half rounds to the nearest value where
// the cast alone would cut down: black at alpha 51 over white gives 255 * 0.8 + 0.5, stored as
// 204.
eng::Color Over(eng::Color top, eng::Color below) {
    const float alpha = top.a / 255.0f;
    auto mix = [alpha](uint8_t t, uint8_t b) {
        return static_cast<uint8_t>(t * alpha + b * (1.0f - alpha) + 0.5f);
    };
    return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 255};
}

// A locked control's caption stays readable whatever is behind it: the greyed button does not
// dim it, and its plate keeps white text at 4.5:1 or better even over white.
TEST_F(HudButtonsTest, LockedCaptionsKeepTheirContrastOverAnyBackground) {
    AtStage(0);
    const std::vector<eng::Text*> labels = {Ui().FeatureButtons().EndlessHarvest().TxtUnlock,
                                            Ui().FeatureButtons().EndlessSeed().TxtUnlock,
                                            Ui().FeatureButtons().Mission().TxtUnlock,
                                            Ui().Boosters().FastGen().TxtUnlock,
                                            Ui().Boosters().AutoMerge().TxtUnlock,
                                            Ui().Boosters().DoubleRich().TxtUnlock,
                                            Ui().Boosters().SlowDown().TxtUnlock};
    // The button has to be grey here, otherwise the tint check below would say nothing about a
    // greyed button.
    ASSERT_TRUE(Ui().Boosters().FastGen().Grey->grey);
    for (const eng::Text* label : labels) {
        ASSERT_FALSE(label->text.empty()) << label->node()->Path();
        // A label that took over the button's tint would be drawn darker than the colour measured
        // below.
        EXPECT_FALSE(label->inheritTint) << label->node()->Path();
        // White is the hardest background for white text, as whatever the plate lets through
        // brightens it most.
        for (eng::Color background : {eng::Color::White(), eng::Color{120, 200, 90, 255}})
            EXPECT_GE(Contrast(label->color, Over(label->backing, background)), 4.5)
                << label->node()->Path();
    }
}

}  // namespace

namespace {

// Texts made of a key and a value (the unlock captions, the mission notice) and the banners'
// words change with the language like plain labels; the English notice keeps its wording.
TEST_F(HudButtonsTest, FormattedTextsFollowAChangeOfLanguage) {
    AtStage(0);
    for (int id = 0; id < GameplayController::kGridSlotCount; ++id)
        Gpc().GridPlants[id]->SetupData(id);
    // Levels count from zero as well: level 1 is shown as "Level 2".
    ASSERT_TRUE(Gpc().AddPlant(PlantShowUpType::Straight, 1, 0, false));
    // The same label is read again after the switch, so its text must change in place, without the
    // plant being made anew.
    const eng::Text* level = Gpc().GridPlants[0]->CurrentPlant()->TxtLevel;
    EXPECT_EQ(level->text, "Level 2");
    const std::string stage = std::to_string(Unlock().MissionUnlockStage + 1);
    Ui().OnBtnMissionDisable();
    EXPECT_EQ(Notice(), "Missions is unlock at stage " + stage);
    EXPECT_EQ(Label(Ui().FeatureButtons().EndlessSeed()), "Unlock at stage 15");

    // No refresh is called after this; the captions and the plant's label must follow the language
    // by themselves.
    Language::ChangeLanguage(Languages::vn);
    EXPECT_EQ(Label(Ui().FeatureButtons().EndlessSeed()), "Mở khóa ở màn 15");
    EXPECT_EQ(level->text, "Cấp 2");
    EXPECT_EQ(Ui().Boosters().FastGen().TxtUnlock->text,
              "Mở khóa ở màn " + std::to_string(Unlock().FastGenUnlockStage + 1));
    EXPECT_EQ(battle_banner_art::Texts().bossIncoming, "TRÙM ĐANG ĐẾN!");
    // The notice is raised again because it is put together when the button is pressed.
    Ui().OnBtnMissionDisable();
    EXPECT_EQ(Notice(), "Nhiệm vụ mở khóa ở màn " + stage);

    AtStage(Unlock().MissionUnlockStage);  // unlocked: the caption is empty in any language
    // This also returns to the language the test began with.
    Language::ChangeLanguage(Languages::en);
    EXPECT_EQ(Label(Ui().FeatureButtons().Mission()), "");
    // Holds as long as the mission's unlock stage is not below 14, the stage that opens the
    // endless seed button.
    EXPECT_EQ(Label(Ui().FeatureButtons().EndlessSeed()), "");
    EXPECT_EQ(battle_banner_art::Texts().bossIncoming, "BOSS INCOMING!");
}

}  // namespace

namespace {

// A booster button breathing for attention still shrinks under the finger and comes back.
TEST_F(HudButtonsTest, BreathingButtonKeepsItsPressFeedback) {
    AtStage(10);
    const BoosterButton& angry = Ui().Boosters().Angry();
    angry.Anim->Play("Breath");
    // Lets the breathing get under way before the finger comes down.
    Seconds(0.2);
    eng::Node& node = *angry.Btn->node();
    const eng::Vec2 at = node.WorldPosition();
    auto scaleNow = [&] { return node.localScale.x; };
    engine_->Input().PushDown(eng::WorldToCanvas(at));
    Seconds(0.1);
    // The breathing may move the scale by less than 9% around the pressed size, so both bounds are
    // multiples of that size and not of 1.
    EXPECT_LT(scaleNow(), ScaleButton::kPressedScale * 1.09f);
    EXPECT_GT(scaleNow(), ScaleButton::kPressedScale * 0.91f);
    // A longer hold catches an animation that would write its own scale over the pressed one.
    Seconds(0.3);
    EXPECT_LT(scaleNow(), ScaleButton::kPressedScale * 1.09f) << "held down through the pulse";
    engine_->Input().PushUp(eng::WorldToCanvas(at));
    Seconds(0.1);
    // After release the scale is back around 1, with the same margin for the breathing that goes
    // on.
    EXPECT_GT(scaleNow(), 0.91f);
    EXPECT_LT(scaleNow(), 1.09f);
}

}  // namespace

namespace {

// The test zone's segment buttons rewrite every daily record and derive the segment again.
TEST_F(HudButtonsTest, TestZoneSegmentButtonsDeriveTheSegmentAgain) {
    struct Case {
        int views, purchases;
        MonetizeUserType segment;
    };
    // A purchase makes the player Paid even with no views, views alone give Free, and neither
    // gives ForeverFree.
    for (const Case& c : {Case{0, 1, MonetizeUserType::Paid}, Case{5, 0, MonetizeUserType::Free},
                          Case{0, 0, MonetizeUserType::ForeverFree}}) {
        // The cases share one set of data, so a purchase left over from the first would turn the
        // second into Paid.
        Ui().TestSetMonetize(c.views, c.purchases);
        EXPECT_EQ(Dm().GD.MonetizeUserType, c.segment) << c.views << " " << c.purchases;
    }
}

}  // namespace

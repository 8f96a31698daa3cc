/*
 * Starts the real game on a saved record, fills the main screen with very large values, then
 * brings up one screen after another and turns each line from layout_check into a test failure.
 * The fixture prepares fonts, record and language, the table of screens says how to open each one,
 * and the parameterised tests walk that table once per language. The screens of one test share a
 * single running game, so record changes made by one row are still there for the next. A last,
 * separate test tries the rules themselves on a few labels in an otherwise empty scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/NullAudio.h"
#include "backends/sdl2/TtfTextMetrics.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/TextMetrics.h"
#include "game/battle/EnemyController.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/config/LayoutData.h"
#include "game/core/DataManager.h"
#include "game/core/SaveFile.h"
#include "game/core/ToolHelper.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantShowUpType.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/online/CloudUserData.h"
#include "game/session/GameScenes.h"
#include "game/tools/GameContext.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/ClaimUnlockPlantPanel.h"
#include "game/ui/LoadingController.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/UIController.h"
#include "game/ui/boosters/AngryPanel.h"
#include "game/ui/boosters/AutoMergePanel.h"
#include "game/ui/boosters/DoubleRichPanel.h"
#include "game/ui/boosters/FastGenPanel.h"
#include "game/ui/boosters/SlowDownPanel.h"
#include "game/ui/cloud/ChooseProgressPanel.h"
#include "game/ui/cloud/SignInPanel.h"
#include "game/ui/daily/LoginRewardPanel.h"
#include "game/ui/daily/MissionPanel.h"
#include "game/ui/events/BrainEventPanel.h"
#include "game/ui/events/BrainSpinPanel.h"
#include "game/ui/events/EndlessHarvestPanel.h"
#include "game/ui/events/EndlessSeedPanel.h"
#include "game/ui/events/GoldenKeyEventPanel.h"
#include "game/ui/events/GoldenKeyPrizePanel.h"
#include "game/ui/events/GoldenSeedEventPanel.h"
#include "game/ui/events/HudEventButton.h"
#include "game/ui/garden/DronePanel.h"
#include "game/ui/garden/GoldenPlantPanel.h"
#include "game/ui/garden/UnlockSlotPanel.h"
#include "game/ui/giftcode/GiftcodePanel.h"
#include "game/ui/offers/BoosterPartyPanel.h"
#include "game/ui/offers/GemStormPanel.h"
#include "game/ui/offers/StarterBoostPanel.h"
#include "game/ui/offers/ValueBoostPanel.h"
#include "game/ui/offers/XmasSalePanel.h"
#include "game/ui/prompts/RatePanel.h"
#include "game/ui/rewards/ChestPanel.h"
#include "game/ui/rewards/ClaimLosePanel.h"
#include "game/ui/rewards/ClaimWinPanel.h"
#include "game/ui/rewards/DoubleGemPanel.h"
#include "game/ui/rewards/MapSelectPanel.h"
#include "game/ui/rewards/MoneyTreePanel.h"
#include "game/ui/rewards/OfflineRewardPanel.h"
#include "game/ui/rewards/RewardPanel.h"
#include "game/ui/shop/ShopPanel.h"
#include "game/ui/shop/ShopUIController.h"
#include "game/ui/store/PurchaseGrant.h"
#include "game/ui/store/RemoveAdsPanel.h"
#include "game/ui/store/StoreService.h"
#include "game/ui/store/ValueGemPanel.h"
#include "game/ui/store/ValueGemRemoveAdsPanel.h"
#include "game/ui/store/ValueGemsPaidUser.h"
#include "platform/AtomicFile.h"
#include "platform/SimulatedStore.h"
#include "tests/game/core/GameStartFixture.h"
#include "tests/game/ui/LayoutCheck.h"
#include "tests/support/TempFolder.h"

using namespace sproutwar;

namespace {

using game_test::GameRun;

// Dereferences the instance unchecked, so it may be called only once the HUD exists, which SetUp
// waits for.
UIController& Hud() {
    return *UIController::Instance();
}

// The wait matters because the rectangles are read from what is drawn at that moment; a panel
// still moving in would be measured in the wrong place.
void OpenBooster(GameRun& run, BoosterPanel* panel, bool free) {
    panel->OnOpen(free);
    run.Seconds(1.0);  // the way in has played
}

// The widest numbers the formatters give: gold in the last suffix's range and the largest gem
// count a record holds.
constexpr double kLargestGold = 999.99e168;
constexpr int kLargestGems = INT_MAX;
// Stages count from zero, so the last one is the count less one.
constexpr int kLastStage = DataManager::kStageCount - 1;

// The game as it starts for a player, through the real scenes, with texts measured by the
// fonts that draw them; the main screen is then filled with the largest numbers it can show.
class LayoutCheckTest : public testing::TestWithParam<Languages> {
  protected:
    // The order matters: the fonts are installed before the game exists, and the record and
    // context are ready before Start. A failed ASSERT here makes the test framework skip the test
    // body, yet TearDown still runs, so that has to cope with a run_ that was never made.
    void SetUp() override {
        std::string error;
        metrics_ = sdlb::TtfTextMetrics::Create(&error);
        ASSERT_TRUE(metrics_) << error;
        eng::TextMetrics::Install(metrics_.get());
        run_ = std::make_unique<GameRun>(folder_.Path());
        // A player past the first-run tutorial, just back, so the stage runs behind the screens
        // and no time away is paid.
        GameData record;
        record.DoneHardTut = true;
        record.TimeOffGame = DataManager::NowTimestamp();
        record.LastOnlineDay = DataManager::TodayDayOfYear();
        // The record goes into the same folder that GameRun was given, under the default key, so
        // it must be written before Start for the game to begin from it.
        ASSERT_TRUE(SaveFile(folder_.Path(), kDefaultSaveKey).Save(record));
        GameContext& context = GameContext::Get();
        context.assetsFolder = SPROUTWAR_ASSETS_DIR;
        context.audio = &audio_;
        // The clips are optional here: if the file cannot be read, the game starts without them
        // and SetUp goes on.
        if (auto clips = plat::ReadFileBytes(context.assetsFolder / "animations.json"))
            run_->engine->Clips().LoadJson(*clips);
        run_->Start();
        // Up when the record and the HUD are loaded and the loading overlay has gone (the
        // stage has started by then).
        ASSERT_TRUE(run_->FramesUntil([] {
            // The first frames may come before the DataManager exists, so that is asked first, and
            // UIController is touched only once UILoaded is set. A missing overlay counts as not
            // ready, so the wait goes on.
            if (!DataManager::HasInstance() || !DataManager::Instance()->UILoaded) return false;
            const LoadingController* overlay = UIController::Instance()->LoadingController;
            return overlay && !overlay->IsShown();
        }));
        // The parameter is used only here, after the game is up, so the runs for the different
        // languages are the same until this point.
        Language::ChangeLanguage(GetParam());
    }
    // The game goes first, while the fonts its labels measure with are still installed. The
    // metrics are then uninstalled before the fixture frees them, which would otherwise leave a
    // dangling pointer behind.
    void TearDown() override {
        run_.reset();
        eng::TextMetrics::Install(nullptr);
        // The language state is static and outlives the fixture. Without this reset the next test
        // in the same process would start with the dictionary and language of this one.
        Language::State().dict.reset();
        Language::State().languageResource.clear();
        Language::State().CurrentLanguage = Languages::en;
    }

    // These shortcuts check nothing, so they are for use after SetUp has succeeded.
    static DataManager& Dm() { return *DataManager::Instance(); }
    static UIController& Ui() { return *UIController::Instance(); }
    static GameplayController& Gpc() { return *GameplayController::Instance(); }
    static BattleController& Battle() { return Gpc().Battle(); }
    void Seconds(double seconds) { run_->Seconds(seconds); }

    // Every slot open with a plant of the highest levels, the largest amounts on the
    // counters, the prices and the badges, and the stage at `stage`.
    void FillMainScreen(int stage) {
        // The fields are written straight into the live record, so the slots, buttons and mission
        // badge have to be told to read it again further down.
        GameData& record = Dm().GD;
        record.DoneHardTut = true;
        record.CurrentStage = stage;
        record.SlotUnlockedCount = 6;
        // Full stocks unlock the boosters; the first stage shows them locked.
        const int stock = stage == 0 ? 0 : 99;
        record.BoostAngry = record.BoostFastGen = record.BoostDoubleRich = stock;
        record.BoostAutoMerge = record.BoostSlowDown = stock;
        // The slots are set up again after SlotUnlockedCount was raised and before the plants go
        // in, so that all six places are open to receive them.
        for (int id = 0; id < GameplayController::kGridSlotCount; ++id)
            Gpc().GridPlants[id]->SetupData(id);
        // Each slot gets its own level, 160 in slot 0 up to 165 in slot 5, so no two plants are
        // alike.
        for (int slot = 0; slot < 6; ++slot)
            Gpc().AddPlant(PlantShowUpType::Straight, 160 + slot, slot, false);
        // Done before the three-second wait below, so nothing new enters the lane while the last
        // effects fade.
        ClearLane();
        Dm().SetGold(kLargestGold);
        Dm().SetGem(kLargestGems);
        Ui().CheckButtons();
        Ui().OnDailyMissionItemUIInit();
        // The banner is asked for before the wait, which gives it time to appear; the main test
        // fails if it is not there.
        if (auto* network = run_->engine->FindObjectOfType<SimulatedAdNetwork>())
            network->LoadBanner();
        Seconds(3.0);  // coins, damage numbers and gold labels are gone; the prices are in
        // This has to come last: slot prices that are still empty are left alone, so the prices
        // must have been filled in by then.
        ShowWidestPrices();
    }

    // No zombie walks and no damage number floats: they pass under the HUD by design.
    static void ClearLane() {
        // Nothing in the fixture starts these routines again, so the screens that follow are
        // checked over a halted stage. A row that needs the stage running would have to restart
        // it.
        Battle().TestStopSpawEnemy();
        Battle().StopAllRoutines();
        Gpc().StopAllRoutines();
    }

    // The widest text the gold formatter gives, by the fonts' own measure.
    static std::string WidestGoldText() {
        // Letters differ in width, so the largest amount need not be the widest text. The loop
        // formats one amount for each power of a thousand and keeps the one that measures widest.
        std::string widest;
        float widestWidth = 0.0f;
        // The powers run from 0 to 56. The first amount is 999.99, the second 999,990, and the
        // last is 999.99 times 1e168, which is kLargestGold.
        for (int power = 0; power < 57; ++power) {
            const std::string text = ToolHelper::FormatDouble(999.99 * std::pow(1000.0, power));
            // The measuring arguments are the same for each candidate, as only the comparison
            // between widths counts, not the width itself.
            const float width = eng::TextMetrics::Current().Measure(text, 100.0f, true, 0.0f).x;
            // Between equally wide texts the first one stays, as only a strictly wider one
            // replaces it.
            if (width > widestWidth) widest = text, widestWidth = width;
        }
        return widest;
    }

    // The prices in formatted gold show the widest amount (their tables may grow).
    static void ShowWidestPrices() {
        const std::string widest = WidestGoldText();
        Hud().QuickBuy().CostLabel()->text = widest;
        // A slot may have no price label, and an empty price means the slot shows none. Writing
        // into an empty one would put a text on the screen that the player never sees there.
        for (GridPlantController* slot : Gpc().GridPlants)
            if (slot->TxtPrice && !slot->TxtPrice->text.empty()) slot->TxtPrice->text = widest;
    }

    // Builds the rules for the real game, with the banner's strip as the only reserved area and
    // the default tolerance. The call below is qualified because this method hides the namespace's
    // function of the same name.
    std::vector<std::string> Problems() {
        layout_check::Rules rules;
        // World units have their origin at the centre of the canvas, so the lower edge lies half
        // the canvas height below zero.
        const float bottom = -eng::kCanvasHeight * 0.5f / eng::kPixelsPerUnit;
        // The strip is as wide as the canvas and reaches from the lower edge up to kBannerTop,
        // hence the height kBannerTop - bottom.
        rules.reserved.push_back({bottom, bottom, eng::kCanvasWidth / eng::kPixelsPerUnit,
                                  LayoutData::kBannerTop - bottom});
        // The rectangle was pushed with `bottom` as its x; this moves it to the left edge, half
        // the canvas width left of the centre.
        rules.reserved.front().x = -eng::kCanvasWidth * 0.5f / eng::kPixelsPerUnit;
        // The banner's own text stands inside the strip and would otherwise be reported on each
        // screen.
        rules.reservedOwners.push_back(SimulatedAdNetwork::kBannerName);
        return layout_check::Problems(*run_->engine, rules);
    }

    // Members are destroyed in reverse order, so the folder and the audio outlive the run that
    // uses them, even when the run is still there at destruction.
    test_support::TempFolder folder_;
    headless::NullAudio audio_;
    std::unique_ptr<sdlb::TtfTextMetrics> metrics_;
    std::unique_ptr<GameRun> run_;
};

// One row per screen the player can see: how to bring it up over the filled main screen,
// and the popup panel it opens (none for the main screen itself and the toast). A new panel
// gets a row here; EveryPanelOfTheSceneHasARow fails until it has one.
struct Screen {
    // Used in failure messages and as the trace scope, so it should tell apart two states of the
    // same panel.
    const char* name;
    // Must advance the game far enough for the screen to have settled, because the check follows
    // at once without running another frame.
    std::function<void(GameRun&)> show;
    // A function rather than a pointer, because the table outlives each single game and a stored
    // panel would dangle in the next test. It must also work while the panel is closed, since the
    // coverage test calls it without `show`.
    std::function<PanelUIController*()> panel;
};

// This panel hangs on the event button instead of one of the HUD's groups, so both the button and
// its component must exist.
GoldenSeedEventPanel* GoldenSeedPanel() {
    return Hud().BtnEvent->node()->GetComponent<HudEventButton>()->seedPanel;
}

// The level is written before opening so that the shop builds its rows from it. The rows below use
// 3 for the top of the list and 60 for a place further down.
void OpenPlantShop(GameRun& run, int highest) {
    DataManager::Instance()->GD.HighestPlantLevel = highest;
    Hud().ShopUIController->OnOpen();
    run.Seconds(1.0);  // the way in has played, the rows are drawn
}

void OpenGemShop(GameRun& run, double waitSeconds) {
    // The stored value is a moment, not a duration: zero seconds means the video is ready now, and
    // 21599 seconds starts a countdown from 5:59:59.
    DataManager::Instance()->GD.FreeGemTimestamp = DataManager::NowTimestamp() + waitSeconds;
    Hud().ShopPanel->OnOpen();
    run.Seconds(1.0);
}

// The mission panel on `achievements` or the daily tab, with five missions of the longest
// names, each at a different state, and plenty of achievement progress.
void OpenMissionPanel(GameRun& run, bool achievements) {
    GameData& record = DataManager::Instance()->GD;
    // The panel is opened twice in one game, once per tab, so the list is emptied first; otherwise
    // the second call would add another five missions.
    record.DailyMission.clear();
    // The indexes below follow this order: index 0 is mission 9, in progress at 19; index 1 is
    // mission 1, done but unclaimed; index 2 is mission 2, done and claimed. Missions 3 and 6 stay
    // untouched.
    for (int id : {9, 1, 2, 3, 6}) record.DailyMission.push_back(DailyMissionPlayerData{id});
    record.DailyMission[1].Done = true;
    record.DailyMission[2].Done = record.DailyMission[2].Claim = true;
    record.DailyMission[0]._Quantity = 19;
    record.Achievement.ProgressKillMiniBoss.Quantity = 99999;
    record.Achievement.ProgressAchieGetPlant1.Quantity = 3;
    // The tab is chosen before OnOpen so that the panel comes up on it already.
    Hud().MissionPanel->OnAchievementTab = achievements;
    Hud().MissionPanel->OnOpen();
    run.Seconds(1.0);
}

// The position of a row matters in two places: the first must stay the main screen, which the
// locked-buttons test takes with front(), and the last must stay the store sheet, which is never
// closed.
const std::vector<Screen>& Screens() {
    // Built once and shared by the tests of each language. That works because the functions
    // capture nothing and look up the HUD anew on each call.
    static const std::vector<Screen> screens = {
        {"main screen", [](GameRun&) {}, nullptr},
        {"settings panel",
         [](GameRun& run) {
             Hud().SettingPanel->OnOpen();
             run.Seconds(1.0);  // the way in has played
         },
         [] { return static_cast<PanelUIController*>(Hud().SettingPanel); }},
        {"new-plant panel",
         [](GameRun& run) {
             // Levels are counted from zero, so the last plant has the number of entries less one.
             const auto levels = GamePlayResource::Instance()->PlantDatas().size();
             Hud().ClaimUnlockPlantPanel->SetupData(static_cast<int>(levels) - 1);
             // Comes before the wait, so that the panel is not claimed away before it is checked.
             Hud().ClaimUnlockPlantPanel->StopAutoClaim();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().ClaimUnlockPlantPanel); }},
        {"loading overlay",
         [](GameRun& run) {
             // The overlay has no panel to close; the test loop hides it itself after each row.
             Hud().LoadingController->Show();
             run.Seconds(1.6);  // the longest of its "Loading..." texts
         },
         nullptr},
        {"toast",
         [](GameRun&) { NoticeUI::Instance()->ShowNotice(PanelUIController::kNoInternetNotice); },
         nullptr},
        {"plant shop at its top", [](GameRun& run) { OpenPlantShop(run, 3); },
         [] { return static_cast<PanelUIController*>(Hud().ShopUIController); }},
        {"plant shop near the record, with gem, video and unlock rows",
         [](GameRun& run) { OpenPlantShop(run, 60); },
         [] { return static_cast<PanelUIController*>(Hud().ShopUIController); }},
        {"gem shop with the free-gem video ready", [](GameRun& run) { OpenGemShop(run, 0.0); },
         [] { return static_cast<PanelUIController*>(Hud().ShopPanel); }},
        {"gem shop counting down",
         [](GameRun& run) { OpenGemShop(run, 5.0 * 3600.0 + 59.0 * 60.0 + 59.0); },
         [] { return static_cast<PanelUIController*>(Hud().ShopPanel); }},
        // The booster panels: paid with no booster running, the free use, and paid with the
        // longest time text of each cap.
        {"angry panel", [](GameRun& run) { OpenBooster(run, Hud().AngryPanel, false); },
         [] { return static_cast<PanelUIController*>(Hud().AngryPanel); }},
        {"fast-generation panel",
         [](GameRun& run) {
             // Opens through the panel's own entry for the free use, so OpenBooster and its flag
             // are not needed.
             Hud().FastGenPanel->OnOpenFree();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().FastGenPanel); }},
        {"double-gold panel",
         [](GameRun& run) {
             // 35999 seconds is 9:59:59, one second short of ten hours. It is set before opening
             // so that the panel already shows it.
             DataManager::Instance()->SetTimeDoubleRich(35999);
             OpenBooster(run, Hud().DoubleRichPanel, false);
         },
         [] { return static_cast<PanelUIController*>(Hud().DoubleRichPanel); }},
        {"auto-merge panel", [](GameRun& run) { OpenBooster(run, Hud().AutoMergePanel, true); },
         [] { return static_cast<PanelUIController*>(Hud().AutoMergePanel); }},
        {"slow-down panel",
         [](GameRun& run) {
             // 299 seconds is 4:59, one second short of five minutes.
             DataManager::Instance()->SetTimeSlowDown(299);
             OpenBooster(run, Hud().SlowDownPanel, false);
         },
         [] { return static_cast<PanelUIController*>(Hud().SlowDownPanel); }},
        {"stage-won panel",
         [](GameRun& run) {
             Hud().Rewards.Win->SetupData(kLargestGold);
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Rewards.Win); }},
        {"stage-lost panel on a new best, with its offers",
         [](GameRun& run) {
             // The same largest amount is given twice, so both figures are as wide as they can get
             // together.
             Hud().Rewards.Lose->SetupData(kLargestGold, kLargestGold);
             Hud().Rewards.Lose->OnClaimNotClose();
             // Waits out the offers and then the skip, each by the panel's own constant, with half
             // a second to spare. If those times change, this wait follows them.
             run.Seconds(ClaimLosePanel::kOffersSeconds + ClaimLosePanel::kSkipSeconds + 0.5);
         },
         [] { return static_cast<PanelUIController*>(Hud().Rewards.Lose); }},
        {"reward box with every row",
         [](GameRun& run) {
             // None of the six amounts is zero, so that each row has something to show.
             Hud().Rewards.Reward->SetupData({99, 99, 99, 99, 9999, 99}, "KEY REWARD", nullptr);
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Rewards.Reward); }},
        {"map-select panel",
         [](GameRun& run) {
             Hud().Rewards.MapSelect->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Rewards.MapSelect); }},
        {"money-tree panel",
         [](GameRun& run) {
             Hud().Rewards.MoneyTree->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Rewards.MoneyTree); }},
        {"double-gem panel",
         [](GameRun& run) {
             Hud().Rewards.DoubleGem->SetupData(99);
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Rewards.DoubleGem); }},
        {"chest panel, short of keys",
         [](GameRun& run) {
             Hud().Rewards.Chest->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Rewards.Chest); }},
        // The live events' panels with their longest texts: a closed golden-spin window, a
        // running bonus, the event's countdown, a revealed key card and the comeback timer.
        {"brain wheel, golden-only with its window closed",
         [](GameRun& run) {
             GameData& record = DataManager::Instance()->GD;
             // The two timers are ten seconds short of a round figure: 590 seconds is 9:50 and
             // 1790 seconds is 29:50. Both are moments counted from now, so they keep running down
             // during the wait.
             record.BrainSpinCount = 3;
             record.BrainSpinCountTimestamp = DataManager::NowTimestamp() + 590.0;
             record.BrainCycleCount = 2;
             record.BonusBrainCycleRewardQty = 30;
             record.BonusBrainTimestamp = DataManager::NowTimestamp() + 1790.0;
             Hud().Prizes.BrainSpin->OnOpenGolden(true);
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Prizes.BrainSpin); }},
        {"brain wheel, free spin",
         [](GameRun& run) {
             // Sets nothing in the record, so the wheel opens on whatever the golden-only row left
             // behind.
             Hud().Prizes.BrainSpin->OnOpen(false);
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Prizes.BrainSpin); }},
        {"brain event panel",
         [](GameRun& run) {
             GameData& record = DataManager::Instance()->GD;
             record.EventActivatedType = EventActivatedType::BrainHunter;
             // 47.9 hours is 47 hours and 54 minutes, which keeps the hours at two digits and
             // stays just under two days.
             record.EventActivaedTimestamp = DataManager::NowTimestamp() + 47.9 * 3600.0;
             record.BrainCycleCount = 2;
             record.BonusBrainCycleRewardQty = 30;
             record.BonusBrainTimestamp = DataManager::NowTimestamp() + 1790.0;
             record.BrainSpinUse = 99;
             Hud().Prizes.BrainEvent->OnOpen();
             run.Seconds(1.5);
         },
         [] { return static_cast<PanelUIController*>(Hud().Prizes.BrainEvent); }},
        {"golden-key cards, one revealed",
         [](GameRun& run) {
             // The card is opened right after the panel, without waiting for its way in, so the
             // six seconds have to cover both the opening and the reveal.
             Hud().Prizes.GoldenKeyPrize->OnOpen();
             Hud().Prizes.GoldenKeyPrize->winPrizeItems[0].OnOpenNow();
             run.Seconds(6.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Prizes.GoldenKeyPrize); }},
        {"golden-key event panel",
         [](GameRun& run) {
             GameData& record = DataManager::Instance()->GD;
             // Replaces the event that the brain event row made active; the record holds only one
             // type at a time, so each event row sets its own.
             record.EventActivatedType = EventActivatedType::GoldenKey;
             record.EventActivaedTimestamp = DataManager::NowTimestamp() + 47.9 * 3600.0;
             record.KeyNew = 1;
             Hud().Prizes.GoldenKeyEvent->OnOpen();
             run.Seconds(1.5);
         },
         [] { return static_cast<PanelUIController*>(Hud().Prizes.GoldenKeyEvent); }},
        {"endless harvest past its last rung",
         [](GameRun& run) {
             // The panel is opened at 11 purchases, then the count is raised to 13 and Init called
             // again, so the view that gets checked is the one Init builds for 13.
             DataManager::Instance()->GD.HarvestBuyCount = 11;
             Hud().Prizes.EndlessHarvest->OnOpen();
             DataManager::Instance()->GD.HarvestBuyCount = 13;
             Hud().Prizes.EndlessHarvest->Init();
             run.Seconds(1.5);
         },
         [] { return static_cast<PanelUIController*>(Hud().Prizes.EndlessHarvest); }},
        {"endless harvest, first rungs",
         [](GameRun& run) {
             // The row above leaves the count at 13, so it has to be put back for the first rungs
             // to show.
             DataManager::Instance()->GD.HarvestBuyCount = 0;
             Hud().Prizes.EndlessHarvest->OnOpen();
             run.Seconds(1.5);
         },
         [] { return static_cast<PanelUIController*>(Hud().Prizes.EndlessHarvest); }},
        {"endless seed",
         [](GameRun& run) {
             DataManager::Instance()->GD.ESeedBuyCount = 4;
             Hud().Prizes.EndlessSeed->OnOpen();
             run.Seconds(1.5);
         },
         [] { return static_cast<PanelUIController*>(Hud().Prizes.EndlessSeed); }},
        {"golden seed panel",
         [](GameRun& run) {
             GoldenSeedPanel()->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(GoldenSeedPanel()); }},
        {"offline reward panel",
         [](GameRun& run) {
             Hud().Rewards.Offline->SetupData(kLargestGold);
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Rewards.Offline); }},
        // The garden's panels: the slot sale before and during its wait, the drone's offer
        // and the golden pot's two plants.
        {"slot-unlock panel, first view",
         [](GameRun& run) {
             // The next row changes the same field to a running wait, so both rows set it
             // themselves and do not depend on their order.
             DataManager::Instance()->GD.TimeUnlockSlot = -1;
             Hud().UnlockSlotPanel->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().UnlockSlotPanel); }},
        {"slot-unlock panel, waiting",
         [](GameRun& run) {
             // 86399 seconds is 23:59:59, one second short of a full day.
             DataManager::Instance()->GD.TimeUnlockSlot = 86399;
             Hud().UnlockSlotPanel->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().UnlockSlotPanel); }},
        {"drone panel",
         [](GameRun& run) {
             Hud().DronePanel->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().DronePanel); }},
        {"golden-plant panel",
         [](GameRun& run) {
             // Needs a plant in slot 0, as the pointer is dereferenced unchecked; FillMainScreen
             // puts a level 160 plant there.
             Hud().GoldenPlantPanel->SetupData(
                 *GameplayController::Instance()->GridPlants[0]->CurrentPlant());
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().GoldenPlantPanel); }},
        {"sign-in panel, both fields full",
         [](GameRun& run) {
             Hud().SignInPanel->OnOpen();
             // W is among the widest letters in most fonts, so a field filled to its limit with it
             // is close to the worst case. The fields are filled after OnOpen, so that opening
             // cannot undo it.
             Hud().SignInPanel->FieldAccount->SetValue(
                 std::string(SignInPanel::kMaxAccountLength, 'W'));
             Hud().SignInPanel->FieldPassword->SetValue(
                 std::string(SignInPanel::kMaxPasswordLength, 'p'));
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().SignInPanel); }},
        {"progress choice, largest figures",
         [](GameRun& run) {
             CloudUserData saved;
             saved.Gold = kLargestGold;
             // Ten digits, as many as the largest 32-bit integer has.
             saved.Gem = 2'000'000'000;
             // Stage and plant level are both indexes from zero, so the highest values are the
             // counts less one.
             saved.Stage = DataManager::kStageCount - 1;
             saved.HighestPlantLevel = kPlantLevelCount - 1;
             saved.Angry = saved.FastGen = saved.DoubleRich = saved.AutoMerge = 99'999;
             Hud().ChooseProgressPanel->SetupData(saved);
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().ChooseProgressPanel); }},
        // The gift-code panel's three views: a full field, the wait, a long refusal.
        {"gift-code panel, full field",
         [](GameRun& run) {
             Hud().GiftcodePanel->OnOpen();
             Hud().GiftcodePanel->InputField->SetValue(
                 std::string(GiftcodePanel::kMaxCodeLength, 'W'));
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().GiftcodePanel); }},
        {"gift-code panel, waiting",
         [](GameRun& run) {
             Hud().GiftcodePanel->OnOpen();
             // The two views are switched by hand, which shows the waiting state without
             // submitting a code or depending on an answer.
             Hud().GiftcodePanel->Waiting->SetActive(true);
             Hud().GiftcodePanel->Input->SetActive(false);
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().GiftcodePanel); }},
        {"gift-code panel, long refusal",
         [](GameRun& run) {
             Hud().GiftcodePanel->OnOpen();
             // Only the message is filled in and the other fields keep their defaults. Handing the
             // response straight to the handler takes the place of a real request.
             GiftcodeResponse refusal;
             refusal.result.message = "This code has already been used as many times as it can be";
             Hud().GiftcodePanel->HandleGiftcodeResponse(refusal);
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().GiftcodePanel); }},
        // The daily panels with their longest rows: every mission and achievement reached.
        {"mission panel, daily tab", [](GameRun& run) { OpenMissionPanel(run, false); },
         [] { return static_cast<PanelUIController*>(Hud().MissionPanel); }},
        {"mission panel, achievement tab", [](GameRun& run) { OpenMissionPanel(run, true); },
         [] { return static_cast<PanelUIController*>(Hud().MissionPanel); }},
        {"login reward panel on day 7, with its reward popup",
         [](GameRun& run) {
             GameData& record = DataManager::Instance()->GD;
             // Both counters start at zero: 6 stands for the seventh day and 29 for the thirtieth.
             record.LoginRewardDay7 = 6;
             record.LoginRewardDay30 = 29;
             record.CanShowLoginReward = true;
             Hud().LoginRewardPanel->OnOpen();
             run.Seconds(1.0);
             // The claim follows once the panel has settled, and the short wait after it catches
             // the popup while it is up.
             Hud().LoginRewardPanel->OnClickDay7Claim();
             run.Seconds(0.2);
         },
         [] { return static_cast<PanelUIController*>(Hud().LoginRewardPanel); }},
        // The offers with their longest contents: the starter boost on sale, the top tiers.
        {"starter boost panel on sale",
         [](GameRun& run) {
             DataManager::Instance()->GD.SaleStarterBoost = true;
             Hud().Offers.StarterBoost->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Offers.StarterBoost); }},
        {"value boost panel",
         [](GameRun& run) {
             Hud().Offers.ValueBoost->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Offers.ValueBoost); }},
        {"booster party panel, top tier",
         [](GameRun& run) {
             GameData& record = DataManager::Instance()->GD;
             // The offer's end is stored in BPGSTimestamp, here 23:59:59 from now. The gem storm
             // row uses the same field, so each of the two rows has to set it.
             record.BoosterPartyCount = 5;
             record.BPGSTimestamp = DataManager::NowTimestamp() + 86399.0;
             Hud().Offers.BoosterParty->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Offers.BoosterParty); }},
        {"gem storm panel, top packs",
         [](GameRun& run) {
             GameData& record = DataManager::Instance()->GD;
             record.GemStormPackBought = 3;
             // 3599 seconds is 59:59, one second short of an hour.
             record.BPGSTimestamp = DataManager::NowTimestamp() + 3599.0;
             Hud().Offers.GemStorm->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Offers.GemStorm); }},
        {"seasonal sale panel",
         [](GameRun& run) {
             Hud().Offers.XmasSale->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Offers.XmasSale); }},
        {"rating prompt",
         [](GameRun& run) {
             Hud().Prompts.Rate->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Prompts.Rate); }},
        {"feedback prompt",
         [](GameRun& run) {
             Hud().Prompts.Feedback->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Prompts.Feedback); }},
        // The longest step texts over their controls.
        {"tutorial merge step",
         [](GameRun& run) {
             // The tutorial rows name no panel, so the test loop closes nothing after them and the
             // next step is set up while the game still runs on from this one. Index 2 is the
             // third step, as the list starts at zero.
             TutorialController& tutorial = *TutorialController::Instance();
             tutorial.HardTutSetup(tutorial.Tutorials[2], nullptr);
             run.Seconds(0.5);
         },
         nullptr},
        {"tutorial two-line step",
         [](GameRun& run) {
             TutorialController& tutorial = *TutorialController::Instance();
             tutorial.HardTutSetup(tutorial.Tutorials[5], nullptr);
             run.Seconds(0.5);
         },
         nullptr},
        {"booster tutorial step",
         [](GameRun& run) {
             TutorialController& tutorial = *TutorialController::Instance();
             // Takes the first step of the list, which therefore must not be empty.
             tutorial.HardTutSetup(tutorial.DoubleRichTuts.front(), nullptr);
             run.Seconds(0.5);
         },
         nullptr},
        {"gem offer with its largest packs",
         [](GameRun& run) {
             DataManager::Instance()->GD.ValueGemPackBought = 7;
             // Opened through UIController instead of a call on the panel, while the last column
             // names ValueGem as the panel to close afterwards. The two have to agree, or the
             // offer would stay open over the next rows.
             UIController::OpenGemOffer();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Store.ValueGem); }},
        {"paid-player gem offer with its largest pack",
         [](GameRun& run) {
             DataManager::Instance()->GD.LastIAPType = 5;
             Hud().Store.ValueGemsPaid->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Store.ValueGemsPaid); }},
        {"gem and remove-ads offer",
         [](GameRun& run) {
             Hud().Store.ValueGemRemoveAds->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Store.ValueGemRemoveAds); }},
        {"remove-ads panel with its video",
         [](GameRun& run) {
             Hud().Store.RemoveAds->OnOpen();
             run.Seconds(1.0);
         },
         [] { return static_cast<PanelUIController*>(Hud().Store.RemoveAds); }},
        // Last: the sheet waits for its answer until the test ends.
        {"store sheet with its longest product",
         [](GameRun& run) {
             // No answer is given and no panel is named, so nothing takes the sheet away. A row
             // added below this one would be checked with the sheet still up, so new rows belong
             // above it.
             StoreService::Instance()->Store()->StartPurchase(purchase_grant::GemStormId(4),
                                                              nullptr, nullptr);
             run.Seconds(0.1);
         },
         nullptr},
    };
    return screens;
}

// Adds the check of one table row to the fixture that runs the game. The parameterised tests and
// their list of languages are tied to this class.
class LayoutScreens : public LayoutCheckTest {
  protected:
    void Check(const Screen& screen) {
        screen.show(*run_);
        // ADD_FAILURE does not end the test, so one run reports the problems of this screen and
        // still goes on to the next ones.
        for (const std::string& problem : Problems())
            ADD_FAILURE() << screen.name << ": " << problem;
    }
};

// Walks the whole table in one game: fill the main screen once, then show, check and close each
// row. Starting the game anew for each row would take far longer, but it means that a row must
// leave the screen free for the next one.
TEST_P(LayoutScreens, EveryScreenAtTheLastStageKeepsItsTextsApartAndInside) {
    FillMainScreen(kLastStage);
    bool banner = false;
    // Makes sure that the banner is really up; without it the screens would be checked in a state
    // the player does not see.
    run_->engine->ForEachActiveNode([&](eng::Node& node) {
        banner = banner || node.Name() == SimulatedAdNetwork::kBannerName;
    });
    EXPECT_TRUE(banner) << "the banner strip shows while the screens are checked";
    for (const Screen& screen : Screens()) {
        SCOPED_TRACE(screen.name);
        Check(screen);
        // The panel is looked up after `show` has run. Rows with an empty function, such as the
        // toast, give null and have nothing to close.
        if (PanelUIController* panel = screen.panel ? screen.panel() : nullptr) panel->OnClose();
        // Called after each row, though only the overlay's own row needs it, since that row has no
        // panel to close it by.
        Hud().LoadingController->Hide();
        Seconds(2.0);  // the way out has played, the toast has gone
    }
}

// At the first stage every feature is still locked: the unlock captions show instead.
TEST_P(LayoutScreens, MainScreenWithEveryButtonLockedKeepsItsTextsApartAndInside) {
    // Stage 0 also empties the booster stocks, as a full stock would unlock the buttons.
    FillMainScreen(0);
    // The first row opens nothing, so this checks just the main screen as filled above.
    Check(Screens().front());
}

// Below their unlock stages the paid booster offers show the stage they open at instead.
TEST_P(LayoutScreens, LockedBoosterPanelsKeepTheirTextsApartAndInside) {
    FillMainScreen(0);
    // The casts give the list one element type, as the four panels are of different classes.
    // Nothing tests that this list is complete, so a new booster panel with a locked view has to
    // be added by hand.
    for (BoosterPanel* panel : {static_cast<BoosterPanel*>(Hud().FastGenPanel),
                                static_cast<BoosterPanel*>(Hud().DoubleRichPanel),
                                static_cast<BoosterPanel*>(Hud().AutoMergePanel),
                                static_cast<BoosterPanel*>(Hud().SlowDownPanel)}) {
        SCOPED_TRACE(panel->node()->Name());
        OpenBooster(*run_, panel, false);
        // Proves that the locked view is the one on screen; otherwise the layout check could pass
        // on the ordinary paid view and say nothing about the caption.
        EXPECT_TRUE(panel->TxtUnlock->node()->ActiveInHierarchy());
        for (const std::string& problem : Problems()) ADD_FAILURE() << problem;
        panel->OnClose();
        Seconds(1.0);
    }
}

// Every popup panel of the scene is checked by a row above.
TEST_P(LayoutScreens, EveryPanelOfTheSceneHasARow) {
    // Collects the panels without showing one. The main screen is not filled either, as only the
    // identity of the panels matters here.
    std::vector<PanelUIController*> covered;
    for (const Screen& screen : Screens())
        if (screen.panel) covered.push_back(screen.panel());
    // Visits the tree from the root rather than the active nodes alone, because the panels are
    // closed at this point.
    run_->engine->Scenes().Active()->Root().Visit([&](eng::Node& node) {
        for (const auto& component : node.Components())
            if (auto* panel = dynamic_cast<PanelUIController*>(component.get())) {
                // Compares pointers, not types, so a second panel of an already listed class needs
                // its own row. The failure is not fatal, and one run names each panel that lacks
                // one.
                EXPECT_NE(std::find(covered.begin(), covered.end(), panel), covered.end())
                    << node.Path() << " has no row in the layout check";
            }
    });
}

// The rules themselves, on labels placed to break them.
TEST(LayoutCheckRules, ReportsOverlapsOverflowsMissingBoxesAndReservedStrips) {
    // Uses an engine of its own instead of the fixture, so no game, save or language takes part.
    eng::Engine engine;
    // The scene needs no content of its own; the labels are added to its root after loading.
    engine.Scenes().Register("Check", [](eng::Scene&) {});
    eng::Node& root = engine.Scenes().Load("Check")->Root();
    // Gives each label its own node under the root, so the node's name is enough to find it in a
    // message.
    auto label = [&](const char* name, eng::Vec2 at, eng::Vec2 box, const char* text) {
        eng::Node* node = root.CreateChild(name);
        node->localPosition = at;
        node->size = box;
        // With best fit on, the text could be made smaller to suit its box, and the overflow case
        // would no longer overflow.
        node->AddComponent<eng::Text>(text, 0.3f)->bestFit = false;
    };
    label("Fits", {0.0f, 5.0f}, {3.0f, 0.5f}, "Fine");
    label("Wide", {0.0f, 3.0f}, {0.5f, 0.5f}, "Far too long for it");
    label("A", {0.0f, 1.0f}, {2.0f, 0.5f}, "Over");
    // Lies 0.3 to the right of A and 0.1 above it, less than the text size of 0.3, so the two
    // texts cover each other while each fits its own box.
    label("B", {0.3f, 1.1f}, {2.0f, 0.5f}, "Lap");
    // The empty size is what leaves this label without a box. It stands away from the others, so
    // it breaks that rule alone.
    label("Loose", {0.0f, -2.0f}, {}, "No box");
    label("Low", {0.0f, -9.0f}, {3.0f, 0.5f}, "Under");
    // Runs one frame before the check, so that the new nodes have been through the engine once.
    engine.Step(1.0 / 60.0);
    layout_check::Rules rules;
    // Covers x from -5.4 to 5.4 and y from -9.6 to -8.6. The label at y -9 falls inside, and the
    // others stand well above.
    rules.reserved.push_back({-5.4f, -9.6f, 10.8f, 1.0f});
    const std::vector<std::string> problems = layout_check::Problems(engine, rules);
    // Searches for a part of the line, so the expectations need neither the path in front nor the
    // coordinates behind.
    auto reported = [&](const std::string& part) {
        return std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
            return problem.find(part) != std::string::npos;
        });
    };
    // One line each for Wide, the pair of A and B, Loose and Low. The exact count also catches a
    // rule that reports too much, such as a pair listed twice.
    EXPECT_EQ(problems.size(), 4u);
    EXPECT_TRUE(reported("Wide \"Far too long for it\" overflows its box"));
    EXPECT_TRUE(reported("A \"Over\" overlaps B \"Lap\""));
    EXPECT_TRUE(reported("Loose \"No box\" has no box"));
    EXPECT_TRUE(reported("Low \"Under\" sits under a reserved strip"));
    // The search minds upper and lower case, so the words "to fit in" from the missing-box message
    // do not match.
    EXPECT_FALSE(reported("Fits"));
}

// Runs each LayoutScreens test once per listed language, with the language's name as the suffix of
// the test name. A further language is added here, and its name must be made of letters, digits or
// underscores to be accepted.
INSTANTIATE_TEST_SUITE_P(Languages, LayoutScreens, testing::Values(Languages::en, Languages::vn),
                         [](const auto& info) { return Language::Name(info.param); });

}  // namespace

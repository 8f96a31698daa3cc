/*
 * Takes a won stage from its gold to the prompts that follow. The base class handles the payment
 * and then calls AfterClaim, which starts the key routine; that routine ends in a chapter unlock,
 * a milestone reward or a plain close with CheckAchie. `stageAtSetup_` is kept from the opening
 * and compared with the current stage later, which tells a win that advanced the player from a
 * repeated one. `showingKey_` blocks closing while the key is on its way.
 */
#include "game/ui/rewards/ClaimWinPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleCues.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/SoundController.h"
#include "game/monetisation/AdsManager.h"
#include "game/online/TrackingController.h"
#include "game/progression/ChapterRecord.h"
#include "game/progression/Chapters.h"
#include "game/progression/SettlementRules.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/ChestPanel.h"
#include "game/ui/rewards/RewardPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "game/ui/rewards/SettlementHooks.h"
#include "game/ui/rewards/UnlockChapterPanel.h"

namespace sproutwar {

namespace {

constexpr float kClaimBesideVideoX = -2.1f;
constexpr int kLiveEventStage = 4;
constexpr int kRatingFromStage = 6;
constexpr int kWinsBetweenRatingPrompts = 5;
constexpr int kRatingPromptsAtMost = 2;

const std::vector<MapData>& Maps() {
    return BehaviourCore::gpr()->Tables().MapData;
}

void SetInteractable(ScaleButton* button, bool on) {
    if (button) button->interactable(on);
}

}  // namespace

void ClaimWinPanel::SetupData(double reward) {
    // The panel has to stay open after the payment to show the key. With no closing time to wait
    // for, the callback is scheduled with a delay of 0.
    CloseOnClaim = false;
    Reason = MoneyReason::StageWon;
    ClaimCallback = [this] { AfterClaim(); };
    StopOneRoutine(showKeyProgress_);
    showingKey_ = false;
    const GameData& record = dm()->GD;
    stageAtSetup_ = record.CurrentStage;
    ClaimRewardPanel::SetupData(reward, record.DoubleRiching);

    const bool brainWave = btc()->CurrentWave() == 2 || btc()->CurrentWave() == 4;
    // Decides what CheckAchie opens later. The golden key event qualifies after every win, the
    // brain event only from stage value 4 on and when the battle stands at wave 2 or 4.
    showSpinAfter = record.EventActivatedType == EventActivatedType::GoldenKey ||
                    (record.EventActivatedType == EventActivatedType::BrainHunter &&
                     stageAtSetup_ >= 4 && brainWave);
    SetInteractable(BtnClaim, true);
    SetInteractable(BtnWatch, true);
    ShowVideoControl();
    if (GOKey) GOKey->SetActive(true);
    sc()->PlaySound("win_stage");
    trc()->TrackEvent("stage" + std::to_string(stageAtSetup_ + 1), "win");
    dm()->CheckAndIncreaseDailyMission(DailyMissionRequest::VictoryStage, 1);
    SetUpKeyData();
}

// The factor follows the stored count, which OnAddMultiplier raises and a finished video sets back
// to 0.
int ClaimWinPanel::Multiplier() const {
    return settlement_rules::VideoMultiplier(dm()->GD.X2WinRewardCount);
}

void ClaimWinPanel::OnAddMultiplier() {
    ++dm()->GD.X2WinRewardCount;
}

void ClaimWinPanel::ShowVideoControl() {
    const bool offered = reward_kit::VideoOffered();
    if (BtnWatch) BtnWatch->node()->SetActive(offered);
    // Alone, the claim button sits in the middle; with a video on offer it moves to -2.1,
    // mirroring the video button's 2.1 in the layout.
    if (BtnClaim) BtnClaim->node()->localPosition.x = offered ? kClaimBesideVideoX : 0.0f;
    if (TxtWatch)
        TxtWatch->text = Language::GetFormat(kWatchKey, "Get x{0}", {std::to_string(Multiplier())});
    if (offered) trc()->Track("ads_show", "source", "ClaimReward");
}

void ClaimWinPanel::SetUpKeyData() {
    // The chapter is looked up one stage back unless the stage is a multiple of 5: stage 7 looks
    // up 6, stage 5 looks up 5. The keys are still counted with the unchanged stage.
    const int s = stageAtSetup_ % 5 != 0 ? std::max(0, stageAtSetup_ - 1) : stageAtSetup_;
    const int chapter = chapters::ChapterByStage(Maps(), s);
    ShowKeyBar(chapter, chapters::KeysInChapter(Maps(), chapter, stageAtSetup_));
}

void ClaimWinPanel::ShowKeyBar(int chapter, int keys) {
    const int total = chapters::KeysToComplete(Maps(), chapter);
    if (ImgMapUnlock) ImgMapUnlock->variant = chapter;
    // The count is capped for the label, so 12 keys of 10 read "10/10".
    if (TxtKey) TxtKey->text = std::to_string(std::min(keys, total)) + "/" + std::to_string(total);
    KeyBar.Show(Maps(), chapter, keys);
}

void ClaimWinPanel::OnClaimX2() {
    if (Paid()) return;
    // Without this the timer could pay the unmultiplied gold while the video plays. It is not
    // started again if the video fails; the player then claims or closes by hand.
    StopAutoClaim();
    SetInteractable(BtnClaim, false);
    SetInteractable(BtnWatch, false);
    reward_kit::WatchVideo([this] { OnVideoDone(); },
                           [this] {
                               // Nothing was earned: the base gold can still be claimed.
                               SetInteractable(BtnClaim, true);
                               SetInteractable(BtnWatch, true);
                           });
}

void ClaimWinPanel::OnVideoDone() {
    // The panel may have been closed and paid while the video ran; its gold must not change after
    // that.
    if (Paid()) return;
    // Multiplies Gold as it stands, so a doubled reward is multiplied on top: base 100, doubled to
    // 200, times 3 gives 600. The label then counts from 100 to 600 and the count-up itself makes
    // the claim. Holding the new amount first keeps the video's gain if the game ends during the
    // count.
    Gold *= Multiplier();
    HoldReward();
    DoubleReward(GoldBefore, Gold, true);
    trc()->Track("ads_viewed", "source", "ClaimReward");
    trc()->Track("WatchAd", {{"stage", "st" + std::to_string(dm()->CurrentStage())},
                             {"source", "ClaimReward"}});
    // Reset last, since Multiplier reads this count above.
    dm()->GD.X2WinRewardCount = 0;
}

void ClaimWinPanel::AfterClaim() {
    SetInteractable(BtnClaim, false);
    SetInteractable(BtnWatch, false);
    showingKey_ = true;
    RestartRoutine(showKeyProgress_, IShowKeyProgress());
}

// Works from the current stage rather than the one at setup, so it shows the progress as it is
// after the win.
eng::Routine ClaimWinPanel::IShowKeyProgress() {
    const int stage = dm()->CurrentStage();
    const int chapter = chapters::ChapterByStage(Maps(), stage);
    const int keys = chapters::KeysInChapter(Maps(), chapter, stage);
    if (GOKey) {
        GOKey->SetActive(false);
        if (eng::Image* fill = KeyBar.Fill())
            uic()->SpawnSomething(kKeySprite, 1, kKeySpeed, GOKey->WorldPosition(),
                                  fill->node()->WorldPosition(), nullptr, nullptr, true, false,
                                  true, kFlyingKeyOrder);
    }
    co_await eng::WaitReal(kKeyFlightSeconds);

    // Only a win that moved the player into a new chapter completes one: the last stage won
    // again stays where it is.
    if (keys == 0 && stage > stageAtSetup_ && chapter > 0) {
        // The current chapter is already the new one, with no keys yet, so the bar goes back one
        // chapter and is shown full. The check for chapter > 0 keeps this index from becoming -1.
        const int finished = chapter - 1;
        ShowKeyBar(finished, chapters::KeysToComplete(Maps(), finished));
        co_await eng::WaitReal(0.5f);
        showingKey_ = false;
        // Game time is set running by this callback, because the close below is the kind that
        // leaves it paused.
        if (UnlockChapterPanel* unlock = uic()->Rewards.UnlockChapter)
            unlock->SetupData([] { eng::Engine::Current().SetTimeScale(1.0); });
        co_await eng::WaitReal(1.0f);
        PanelUIController::OnClose(true);
        co_return;
    }

    ShowKeyBar(chapter, keys);
    co_await eng::WaitReal(kKeyFillSeconds);
    const std::optional<int> milestone = chapters::MilestoneReachedAt(Maps(), chapter, keys);
    // A box opens once, and only for a win that moved the player on; replaying a stage whose key
    // count matches a milestone falls through to the normal close.
    if (milestone && !chapter_record::IsMilestoneClaimed(dm()->GD, chapter, *milestone) &&
        stage > stageAtSetup_) {
        co_await eng::WaitReal(kMilestoneBoxSeconds);
        showingKey_ = false;
        OpenMilestoneReward(chapter, *milestone);
        co_return;
    }
    co_await eng::WaitReal(0.5f);
    showingKey_ = false;
    PanelUIController::OnClose(false);
    CheckAchie();
}

// Both indexes are used unchecked, so chapter and milestone must come from the same tables, as
// they do in IShowKeyProgress.
void ClaimWinPanel::OpenMilestoneReward(int chapter, int milestone) {
    const KeyRewardData& data =
        Maps()[static_cast<size_t>(chapter)].KeyData[static_cast<size_t>(milestone)];
    RewardAmounts amounts = RewardAmounts::FromList(data.Reward);
    // This mark is what IShowKeyProgress tests, so it must be set for the box not to open again.
    chapter_record::MarkMilestoneClaimed(dm()->GD, chapter, milestone);
    if (amounts.gem > 0)
        trc()->Track("earn_gem",
                     {{"source", "chapter_process"}, {"value", static_cast<int64_t>(amounts.gem)}});
    // Hidden at once, game time still paused: a way out still playing would bring the box
    // back after its claim.
    PanelUIController::OnClose(true);
    Close();
    RewardPanel* panel = uic()->Rewards.Reward;
    if (!panel) return;
    panel->SetupData(amounts, kKeyRewardTitle, nullptr);
    // Passes this panel along only when an event panel is still due.
    panel->FromWinPanel = showSpinAfter ? this : nullptr;
}

// Goes by the state of the panel: ignored while the key is shown, a claim while unpaid, a real
// close after that. The claim leaves the panel open, since the key routine closes it.
void ClaimWinPanel::OnClose() {
    if (showingKey_) return;
    if (!Paid()) {
        OnClaimBtn();
        return;
    }
    PanelUIController::OnClose(false);
}

void ClaimWinPanel::CheckAchie() {
    GameData& record = dm()->GD;
    // The event's own panel comes instead; the chest runs the prompts again as it closes.
    if (showSpinAfter) {
        if (record.EventActivatedType == EventActivatedType::BrainHunter)
            battle_cues::OpenBrainSpinPanel();
        else if (ChestPanel* chest = uic()->Rewards.Chest)
            chest->OnOpen();
        return;
    }
    const int stage = record.CurrentStage;
    if (stage == kLiveEventStage)
        reward_kit::AfterRealSeconds(0.5f, [] { settlement_hooks::OpenLiveEventPanel(); });
    AdsManager::Instance()->OfferClaimInterstitial(ClaimByAction);
    uic()->CheckShowStarterBoost();
    RatingPrompt();
    reward_kit::AfterRealSeconds(1.0f, [] {
        settlement_hooks::CheckTut();
        BehaviourCore::uic()->CheckBtnMission();
    });
}

// The first win that qualifies prompts at once and sets CanShowRate. After that four wins only
// raise the counter and the fifth prompts and resets it. Once ShowRateCount is over its limit,
// wins are no longer counted.
void ClaimWinPanel::RatingPrompt() {
    GameData& record = dm()->GD;
    if (record.CurrentStage < kRatingFromStage || record.Rated) return;
    if (!record.CanShowRate) {
        record.CanShowRate = true;
    } else {
        if (record.ShowRateCount > kRatingPromptsAtMost) return;
        if (++record.WinForShowRateCount < kWinsBetweenRatingPrompts) return;
        record.WinForShowRateCount = 0;
    }
    reward_kit::AfterRealSeconds(0.5f, [] { settlement_hooks::OpenRatingPanel(); });
}

}  // namespace sproutwar

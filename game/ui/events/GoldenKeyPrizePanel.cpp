/*
 * Runs a popup of face-down prize cards, from dealing them to paying them out. Opening the popup
 * draws a fresh set of prizes and hands one to each card. A card is opened free, by video or with
 * gems, and these paths meet in OnOpenDone, which marks the card and has the panel start a timed
 * reveal. The reveal pays the card, then offers the leave button and the remaining cards. The
 * opened and claimed flags carry the state between cards and panel: closing early pays cards that
 * are opened but not yet claimed.
 */
#include "game/ui/events/GoldenKeyPrizePanel.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleController.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/EventCycles.h"
#include "game/core/ToolHelper.h"
#include "game/garden/GameplayController.h"
#include "game/online/TrackingController.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

void Show(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void Show(ScaleButton* button, bool shown) {
    if (button) button->node()->SetActive(shown);
}

// The return after the switch covers a value outside the listed types, which gets the coin
// picture.
const char* PrizeIcon(WinPrizeType type) {
    switch (type) {
        case WinPrizeType::Key:
            return "icon_key";
        case WinPrizeType::Gem:
            return "gem";
        case WinPrizeType::Gold:
            return "coin";
    }
    return "coin";
}

std::string StageParam() {
    return "st" + std::to_string(BehaviourCore::dm()->CurrentStage());
}

}  // namespace

// ---- one card ----

void WinPrizeItem::SetupData(const WinPrize& prize) {
    // The cards are reused between openings, so both flags must be cleared here; a claimed flag
    // left over from the last deal would make ClaimReward skip the new prize.
    winPrize = prize;
    opened = false;
    claimed = false;
    if (iconPrize) iconPrize->recipe = PrizeIcon(prize.type);
    // Gold is kept as a double and goes through the number formatter, while keys and gems are
    // shown as whole counts, such as "x1".
    if (txtPrize)
        txtPrize->text = prize.type == WinPrizeType::Gold ? ToolHelper::FormatDouble(prize.qty)
                                                          : "x" + std::to_string(prize.qtyInt());
    Show(prizeInfo, false);
    Show(back, true);
    ShowBtnOpenNow();
}

void WinPrizeItem::OnOpenNow() {
    if (opened) return;
    BehaviourCore::trc()->Track("OpenSlot", "typeUse", "free");
    OnOpenDone();
}

void WinPrizeItem::OnWatch() {
    if (opened) return;
    // Hiding this card's buttons first prevents a second tap from starting another video for it.
    // The second callback brings the choices back if the card is still unopened.
    HideBtns();
    rewarded_video::Show(
        [this] {
            BehaviourCore::trc()->Track("WatchAd",
                                        {{"stage", StageParam()}, {"source", "FindKey"}});
            OnOpenDone();
        },
        [this] {
            if (parent && !opened) parent->ShowPrizeBtnAfterFirstTime();
        });
}

void WinPrizeItem::OnGem() {
    if (opened) return;
    DataManager& data = *BehaviourCore::dm();
    // Too small a balance leads to the gem offer and leaves the card closed. The debit below can
    // still refuse, and the card opens only after it succeeds.
    if (data.Gem() < key_prize_cards::kCardGems) {
        UIController::OpenGemOffer();
        return;
    }
    if (!data.GetWallet().Debit(Currency::Gem, key_prize_cards::kCardGems)) return;
    BehaviourCore::trc()->Track("UsingGem", {{"stage", StageParam()}, {"source", "FindKey"}});
    OnOpenDone();
}

void WinPrizeItem::OnOpenDone() {
    if (opened) return;
    // Set before the panel is told, so that OpenedCount includes this card and OnClose knows it is
    // owed even if the reveal never finishes.
    opened = true;
    if (parent) {
        parent->HidePrizeBtns();
        parent->StartAfterOpen(*this);
    }
}

// Reached from the timed reveal and from OnClose. The claimed flag is raised before paying, so
// whichever comes second does nothing.
void WinPrizeItem::ClaimReward() {
    if (claimed) return;
    claimed = true;
    Show(back, false);
    Show(prizeInfo, true);
    const eng::Vec2 from = Root ? Root->WorldPosition() : eng::Vec2{};
    DataManager& data = *BehaviourCore::dm();
    switch (winPrize.type) {
        case WinPrizeType::Key:
            data.SetKeyNew(data.KeyNew() + winPrize.qtyInt());
            // Once the key has been found, leaving loses nothing, so the leave button's caption
            // changes from "Lose it!" to "Continue".
            if (parent && parent->txtLostIt)
                parent->txtLostIt->text = Language::GetFormat("TXT_CONTINUE", "Continue");
            break;
        case WinPrizeType::Gem:
            BehaviourCore::uic()->AddGem(winPrize.qtyInt(), from, true);
            break;
        case WinPrizeType::Gold:
            BehaviourCore::uic()->AddGold(winPrize.qty, from, true, true, from);
            break;
    }
    data.Save(false);
}

void WinPrizeItem::HideBtns() {
    Show(btnOpenNow, false);
    Show(btnWatch, false);
    Show(btnGem, false);
}

void WinPrizeItem::ShowBtnOpenNow() {
    Show(btnOpenNow, true);
    Show(btnWatch, false);
    Show(btnGem, false);
}

void WinPrizeItem::ShowBtnWatch() {
    Show(btnOpenNow, false);
    Show(btnWatch, true);
    Show(btnGem, true);
}

// ---- the popup ----

void GoldenKeyPrizePanel::OnOpen() {
    PanelUIController::OnOpen();
    // Zero means not registered. The listener stays on after closing, so reopening must not add a
    // second one.
    if (keyListener_ == 0) keyListener_ = dm()->OnKeyNewChange.Add([this] { OnKeyNewChange(); });
    dm()->GD.GoldenKeyShowPopup = gpc()->Battle().CurrentWave();
    InitPrize();
}

void GoldenKeyPrizePanel::InitPrize() {
    // A reveal left from an earlier deal would otherwise claim a card of the new deal by its
    // index, before the player opened it.
    for (eng::RoutineHandle& reveal : reveal_) StopOneRoutine(reveal);
    OnKeyNewChange();
    if (txtLostIt) txtLostIt->text = Language::GetFormat("TXT_LOSE_IT", "Lose it!");
    Show(winPrize, true);
    Show(btnLoseIt, false);
    winPrizesGenerated = key_prize_cards::Draw(coinReward(), EventRandom());
    for (size_t i = 0; i < winPrizeItems.size(); ++i) {
        // Parent and index must be set before a card can be opened: OnOpenDone reaches the panel
        // through the one, and StartAfterOpen picks the reveal slot with the other.
        winPrizeItems[i].parent = this;
        winPrizeItems[i].index = static_cast<int>(i);
        winPrizeItems[i].SetupData(winPrizesGenerated[i]);
    }
}

double GoldenKeyPrizePanel::coinReward() const {
    return dm()->DroneCost();
}

void GoldenKeyPrizePanel::OnKeyNewChange() {
    if (txtKeyNew)
        txtKeyNew->text =
            std::to_string(dm()->KeyNew()) + "/" + std::to_string(key_prize_cards::kKeysForChest);
}

int GoldenKeyPrizePanel::OpenedCount() const {
    int opened = 0;
    for (const WinPrizeItem& item : winPrizeItems) opened += item.opened ? 1 : 0;
    return opened;
}

void GoldenKeyPrizePanel::HidePrizeBtns() {
    for (WinPrizeItem& item : winPrizeItems) item.HideBtns();
}

// Each card has its own routine slot, so starting one reveal does not cancel another card's
// payment.
void GoldenKeyPrizePanel::StartAfterOpen(WinPrizeItem& item) {
    RestartRoutine(reveal_[static_cast<size_t>(item.index)], IReveal(item.index));
}

// Counted from the opening, the card is paid at 1.32 seconds, the leave button appears at 4.32 and
// the remaining cards can be opened from 5.32. Until then the buttons hidden by OnOpenDone stay
// hidden.
eng::Routine GoldenKeyPrizePanel::IReveal(int index) {
    co_await eng::WaitReal(kRevealSeconds);
    winPrizeItems[static_cast<size_t>(index)].ClaimReward();
    co_await eng::WaitReal(kLeaveButtonSeconds);
    ShowBtnLoseIt();
    co_await eng::WaitReal(kNextButtonsSeconds);
    ShowPrizeBtnAfterFirstTime();
}

void GoldenKeyPrizePanel::ShowPrizeBtnAfterFirstTime() {
    // The number of opened cards and the stage decide whether the next ones cost a video or gems.
    // The choice applies to all unopened cards alike; when none is left the loop changes nothing.
    const bool paid = key_prize_cards::NextCardsPaid(OpenedCount(), dm()->CurrentStage());
    for (WinPrizeItem& item : winPrizeItems) {
        if (item.opened) continue;
        if (paid)
            item.ShowBtnWatch();
        else
            item.ShowBtnOpenNow();
    }
}

void GoldenKeyPrizePanel::ShowBtnLoseIt() {
    Show(btnLoseIt, true);
}

void GoldenKeyPrizePanel::OnClose() {
    // A card opened but not yet turned face up is paid now.
    for (WinPrizeItem& item : winPrizeItems)
        if (item.opened) item.ClaimReward();
    for (eng::RoutineHandle& reveal : reveal_) StopOneRoutine(reveal);
    // Read before the base class closes the panel, so that a repeated close sends no second
    // tracking event.
    const bool wasOpen = IsOpen;
    PanelUIController::OnClose();
    if (!wasOpen) return;
    trc()->Track("FindKey", {{"typeFind", key_prize_cards::OpenedWord(OpenedCount())},
                             {"stageFind", "sg" + std::to_string(dm()->CurrentStage() + 1)}});
}

void GoldenKeyPrizePanel::OnDestroy() {
    // The data manager may already be gone at shutdown, so it is checked before the listener is
    // removed.
    if (keyListener_ != 0 && dm()) dm()->OnKeyNewChange.Remove(keyListener_);
    PanelUIController::OnDestroy();
}

}  // namespace sproutwar

/*
 * Takes the player from golden keys to paid prizes over three screens: keys, cards, results.
 * Opening the chest spends the keys, draws the prizes at once and holds them in the saved record;
 * the card taps that follow only reveal what is already decided. Payment happens in the close,
 * which the claim button also goes through, and `unpaid_` makes it happen once per draw. One
 * routine handle serves both the pause after new keys and the pause before the results, so
 * starting either replaces the other.
 */
#include "game/ui/rewards/ChestPanel.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleRandom.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"
#include "game/online/TrackingController.h"
#include "game/progression/UnclaimedReward.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/ClaimWinPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"
#include "game/ui/rewards/SettlementHooks.h"

namespace sproutwar {

namespace {

constexpr eng::Color kShort{0xFF, 0x35, 0x35, 255};
constexpr eng::Color kEnough{0x6E, 0xFF, 0x28, 255};
constexpr float kPromptsAfterSeconds = 0.5f;

const char* PrizeIcon(ChestPrizeType type) {
    switch (type) {
        case ChestPrizeType::gold:
            return "coin";
        case ChestPrizeType::gem:
            return "gem";
        case ChestPrizeType::ab:
            return "icon_angry";
        case ChestPrizeType::fg:
            return "icon_fastgen";
        case ChestPrizeType::dc:
            return "icon_doublerich";
        case ChestPrizeType::am:
            return "icon_automerge";
        case ChestPrizeType::sl:
            return "icon_slowdown";
    }
    // Reached by a value that matches no case, so the card still gets an icon.
    return "coin";
}

void Show(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetInteractable(ScaleButton* button, bool on) {
    if (button) button->interactable(on);
}

// The prizes as the record holds a reward until it is paid.
PanelReward AsReward(const std::vector<ChestPrize>& prizes) {
    // Amounts add up, so two gem prizes of 5 and 3 become 8. The booster slots are fixed by
    // position: ab 0, fg 1, dc 2, am 3, sl 4. Pay has its own switch over the same types, so a new
    // prize type has to be added to both.
    PanelReward reward;
    for (const ChestPrize& prize : prizes) {
        const int qty = static_cast<int>(prize.qty);
        switch (prize.type) {
            case ChestPrizeType::gold:
                reward.gold += prize.qty;
                break;
            case ChestPrizeType::gem:
                reward.gem += qty;
                break;
            case ChestPrizeType::ab:
                reward.boosters[0] += qty;
                break;
            case ChestPrizeType::fg:
                reward.boosters[1] += qty;
                break;
            case ChestPrizeType::dc:
                reward.boosters[2] += qty;
                break;
            case ChestPrizeType::am:
                reward.boosters[3] += qty;
                break;
            case ChestPrizeType::sl:
                reward.boosters[4] += qty;
                break;
        }
    }
    return reward;
}

}  // namespace

void ChestItem::SetupData(const ChestPrize& prize) {
    Show(Root, true);
    if (icon) icon->recipe = PrizeIcon(prize.type);
    // Gold stays a double and goes through the number formatter; other prizes are cut to whole
    // numbers, so 3.0 reads "x3".
    if (txtQty)
        txtQty->text = prize.type == ChestPrizeType::gold
                           ? ToolHelper::FormatDouble(prize.qty)
                           : "x" + std::to_string(static_cast<int>(prize.qty));
}

void ChestPanel::OnOpen() {
    PanelUIController::OnOpen();
    Show(open, true);
    Show(opening, false);
    Show(acquisition, false);
    buyGem = buyWatch = false;
    ShowKeys();
    // The card stays hidden until SetupData shows it on the first tap.
    Show(card.Root, false);
    openCount = 0;
    if (txtOpenCount) txtOpenCount->text = "0/" + std::to_string(chestPrizes.size());
}

// Redraws the key screen from the current count and works out what a purchase must cover. With 1
// key of 2, `keyWant` is 1 and the price 1 * 3 = 3 gems; with none it is 2 keys for 6 gems. When
// there are enough keys it returns early and leaves `keyWant` as it was.
void ChestPanel::ShowKeys() {
    const int keys = dm()->KeyNew();
    const bool shortOfKeys = keys < keyNeed;
    if (txtKey) {
        txtKey->text = std::to_string(keys) + "/" + std::to_string(keyNeed);
        txtKey->color = shortOfKeys ? kShort : kEnough;
    }
    Show(notEnough, shortOfKeys);
    Show(btnOpenNow ? btnOpenNow->node() : nullptr, !shortOfKeys);
    if (!shortOfKeys) return;
    keyWant = keyNeed - keys;
    if (txtKeyBonus) txtKeyBonus->text = "+" + std::to_string(keyWant);
    if (txtGemBuy) txtGemBuy->text = std::to_string(keyWant * gemPer);
    SetInteractable(btnGem, true);
    SetInteractable(btnWatch, true);
}

void ChestPanel::OnBuyKeyGem() {
    // `keyWant` was set by ShowKeys, so the price charged is the one on the button. The keys come
    // only after the debit succeeds; a failed debit changes nothing here.
    const int price = keyWant * gemPer;
    if (dm()->Gem() < price) {
        settlement_hooks::OpenGemShop();
        return;
    }
    if (!dm()->GetWallet().Debit(Currency::Gem, price)) return;
    buyGem = true;
    trc()->Track("UsingGem",
                 {{"stage", "st" + std::to_string(dm()->CurrentStage())}, {"source", "OpenChest"}});
    CollectKeys(keyWant);
}

void ChestPanel::OnWatch() {
    // Turned off before the video starts so that a second tap can't ask for another one. The
    // second callback turns it back on without giving a key.
    SetInteractable(btnWatch, false);
    reward_kit::WatchVideo(
        [this] {
            buyWatch = true;
            trc()->Track("WatchAd", {{"stage", "st" + std::to_string(dm()->CurrentStage())},
                                     {"source", "OpenChest"}});
            // A video gives one key whatever is missing, so a player with none needs two videos or
            // a purchase for the rest.
            CollectKeys(1);
        },
        [this] { SetInteractable(btnWatch, true); });
}

void ChestPanel::CollectKeys(int count) {
    SetInteractable(btnGem, false);
    SetInteractable(btnWatch, false);
    dm()->SetKeyNew(dm()->KeyNew() + count);
    ShowKeys();
    // The chest opens after a pause, which leaves the new count on screen for half a second first.
    RestartRoutine(routine_, IAfterKeys());
}

eng::Routine ChestPanel::IAfterKeys() {
    co_await eng::WaitReal(kKeysSettleSeconds);
    // The handle is cleared before going on, so it no longer points at a routine that is about to
    // end.
    routine_ = {};
    SetInteractable(btnGem, true);
    SetInteractable(btnWatch, true);
    // Still short after one video, the player stays on the key screen with both ways to get keys
    // available.
    if (dm()->KeyNew() >= keyNeed) OnOpenNow();
}

void ChestPanel::OnOpenNow() {
    // `unpaid_` blocks a second draw, which would overwrite `chestPrizes` before the first set was
    // paid and take the keys again.
    if (dm()->KeyNew() < keyNeed || unpaid_) return;
    dm()->SetKeyNew(dm()->KeyNew() - keyNeed);
    Show(notEnough, false);
    Show(btnOpenNow ? btnOpenNow->node() : nullptr, false);
    Show(open, false);
    Show(opening, true);
    // The last card of an earlier chest turned this button off.
    SetInteractable(btnOpenCard, true);
    const GameTables& tables = gpr()->Tables();
    chestPrizes = DrawChestPrizes(tables.EventConfig.goldenKeyReward, tables.UnlockBoostConfig,
                                  dm()->CurrentStage(), dm()->DroneCost(), BattleRandom());
    unpaid_ = true;
    // From here until Pay the record carries the prizes, so they don't depend on this panel alone.
    unclaimed_reward::Hold(dm()->GD, AsReward(chestPrizes));
    openCount = 0;
    if (txtOpenCount) txtOpenCount->text = "0/" + std::to_string(chestPrizes.size());
}

void ChestPanel::OnOpenCard() {
    // Keeps the index in range, also for an empty draw.
    if (openCount >= static_cast<int>(chestPrizes.size())) return;
    card.SetupData(chestPrizes[static_cast<size_t>(openCount)]);
    ++openCount;
    if (txtOpenCount)
        txtOpenCount->text = std::to_string(openCount) + "/" + std::to_string(chestPrizes.size());
    // With 3 prizes the third tap lands here: the button goes off and the results follow a second
    // later.
    if (openCount == static_cast<int>(chestPrizes.size())) {
        SetInteractable(btnOpenCard, false);
        RestartRoutine(routine_, IShowResults());
    }
}

eng::Routine ChestPanel::IShowResults() {
    co_await eng::WaitReal(kResultsSeconds);
    routine_ = {};
    Show(opening, false);
    Show(acquisition, true);
    for (size_t i = 0; i < cards.size(); ++i) {
        // A draw can have fewer prizes than the three cards; with two, the third card is hidden,
        // since it may still show an earlier prize.
        if (i < chestPrizes.size())
            cards[i].SetupData(chestPrizes[i]);
        else
            Show(cards[i].Root, false);
    }
}

void ChestPanel::OnClaim() {
    OnClose();
}

// Pays the whole draw, not just the cards turned over, so closing after one card of three loses
// nothing. Without an unpaid draw it does nothing.
void ChestPanel::Pay() {
    if (!unpaid_) return;
    // Cleared before the prizes are handed out, so a close that comes back here during the payment
    // can't pay twice.
    unpaid_ = false;
    unclaimed_reward::Release(dm()->GD);
    DataManager& data = *dm();
    for (const ChestPrize& prize : chestPrizes) {
        const int qty = static_cast<int>(prize.qty);
        const GameData& r = data.GD;
        switch (prize.type) {
            case ChestPrizeType::gold:
                uic()->AddGold(prize.qty, {}, true, true, {});
                break;
            case ChestPrizeType::gem:
                // Gems start from the middle result card, wherever the gem prize itself was shown.
                uic()->AddGem(qty, cards[1].Root ? cards[1].Root->WorldPosition() : eng::Vec2{},
                              true);
                break;
            case ChestPrizeType::ab:
                data.SetBoostAngry(r.BoostAngry + qty);
                break;
            case ChestPrizeType::fg:
                data.SetBoostFastGen(r.BoostFastGen + qty);
                break;
            case ChestPrizeType::dc:
                data.SetBoostDoubleRich(r.BoostDoubleRich + qty);
                break;
            case ChestPrizeType::am:
                data.SetBoostAutoMerge(r.BoostAutoMerge + qty);
                break;
            case ChestPrizeType::sl:
                data.SetBoostSlowDown(r.BoostSlowDown + qty);
                break;
        }
    }
    uic()->CheckButtons();
    // Saved after both the release and the grants, so this save holds the prizes as paid and no
    // longer as held.
    data.Save(false);
}

void ChestPanel::OnClose() {
    // Stops a pending pause, which could otherwise open the chest or switch screens after the
    // panel has closed.
    StopOneRoutine(routine_);
    PanelUIController::OnClose(false);
    Pay();
    trc()->Track("OpenChest", {{"typeOpen", "skip"},
                               {"stageOpen", "sg" + std::to_string(dm()->CurrentStage() + 1)}});
    ClaimWinPanel* win = uic()->Rewards.Win;
    if (!win || !win->showSpinAfter) return;
    // Cleared before the delay, so the win panel's follow-up runs once for each time it is
    // requested.
    win->showSpinAfter = false;
    reward_kit::AfterRealSeconds(kPromptsAfterSeconds, [win] { win->CheckAchie(); });
}

}  // namespace sproutwar

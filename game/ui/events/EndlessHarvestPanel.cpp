/*
 * Shows three neighbouring rungs of the harvest ladder, starting at the one the record's
 * HarvestBuyCount points to, and lets only that one be taken. Init restarts the ladder when it is
 * due, fills the three items and starts a timer that ticks each second and calls Init again when
 * the time runs out. Claiming a chest and buying a pack both move HarvestBuyCount on by one, while
 * index keeps the value from the last Init. Comparing the two is what stops a rung from being
 * taken twice.
 */
#include "game/ui/events/EndlessHarvestPanel.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/EventCycles.h"
#include "game/prizes/EndlessLadders.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/events/EndlessLadderRewards.h"
#include "game/ui/events/EventPanelText.h"
#include "game/ui/store/IAPBtn.h"

namespace sproutwar {

namespace {

// Accepts null, so a part that was not wired up is skipped.
void Show(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// The store product's short name: what follows the last dot of its id.
std::string ProductName(const std::string& product) {
    // "a.b.pack" gives "pack"; an id without a dot is returned whole.
    const size_t dot = product.rfind('.');
    return dot == std::string::npos ? product : product.substr(dot + 1);
}

}  // namespace

void EndlessHarvestItem::Init(int rungId) {
    const auto& rungs = endless_ladders::HarvestRungs();
    id = rungId;
    // With 10 rungs, ids 0 to 9 exist and 10 hides the item. Near the ladder's end the last items
    // therefore disappear, though id is still set.
    const bool exists = rungId >= 0 && rungId < static_cast<int>(rungs.size());
    Show(Root, exists);
    if (!exists) return;
    const HarvestRung& rung = rungs[static_cast<size_t>(rungId)];
    GameData& record = BehaviourCore::dm()->GD;
    // Compared with the record and not with the item's place in view, so the highlight, lock and
    // buttons follow the same rule that OnAction and OnPackBought check.
    const bool current = rungId == record.HarvestBuyCount;
    if (frame) frame->variant = current ? 1 : 0;
    Show(lockAnim, !current);
    const bool chest = rung.kind == HarvestRung::Kind::Chest;
    Show(btnAction ? btnAction->node() : nullptr, chest);
    Show(btnBuy ? btnBuy->node() : nullptr, !chest);
    if (chest) {
        if (btnAction) btnAction->interactable(current);
        if (icon) icon->recipe = "icon_chest";
        if (txtTitle) txtTitle->text = Language::GetFormat("EV_FREE_CHEST", "Free chest");
        if (txtGem)
            txtGem->text =
                Language::GetFormat("EV_GEM_RANGE", "{0}-{1} Gems",
                                    {std::to_string(rung.gemMin), std::to_string(rung.gemMax)});
        if (txtBooster)
            txtBooster->text = Language::GetFormat("EV_BOOSTER_COUNT", "{0} Boosters",
                                                   {std::to_string(rung.booster)});
        if (txtAction) txtAction->text = Language::GetFormat("TXT_CLAIM", "Claim");
        return;
    }
    // Only the current pack has its variant chosen by PackVariant; a locked one shows variant 0.
    // The product on show can therefore change when its turn comes. Every pack rung needs at least
    // one variant.
    const bool starterBought = record.BoughtStarterBoost;
    const int variant =
        current ? endless_ladders::PackVariant(record, rung, starterBought, EventRandom()) : 0;
    const std::string& product = rung.variants[static_cast<size_t>(variant)];
    if (icon) icon->recipe = "gem";
    if (txtTitle) txtTitle->text = Language::GetFormat("EV_HARVEST_PACK", "Harvest pack");
    if (txtGem) txtGem->text = ProductName(product);
    if (txtBooster) txtBooster->text = "";
    if (!btnBuy) return;
    // The product must be set before UpdateText, which writes the button's text for it.
    btnBuy->productId = product;
    btnBuy->UpdateText();
    if (auto* button = btnBuy->node()->GetComponent<ScaleButton>()) button->interactable(current);
}

bool EndlessHarvestPanel::OfferDue() {
    return !uic()->ShowEndlessHarvest && dm()->CurrentStage() >= kOfferedFromStage;
}

void EndlessHarvestPanel::OnOpen() {
    PanelUIController::OnOpen();
    Init();
}

// Runs on opening and again from the timer when the ladder's time is up. It also marks the harvest
// as seen, after which OfferDue returns false.
void EndlessHarvestPanel::Init() {
    uic()->ShowEndlessHarvest = true;
    GameData& record = dm()->GD;
    // Must come before the count is read, or the items would be filled from the ladder that has
    // just ended.
    endless_ladders::RestartHarvestIfDue(record, DataManager::NowTimestamp());
    index = record.HarvestBuyCount;
    // With index 4 the items show rungs 4, 5 and 6.
    for (size_t i = 0; i < endlessHarvestItems.size(); ++i)
        endlessHarvestItems[i].Init(index + static_cast<int>(i));
    // The comparison is strict: a count equal to kHarvestComebackAfter still hides the label.
    Show(txtCombackTmr ? txtCombackTmr->node() : nullptr,
         record.HarvestBuyCount > endless_ladders::kHarvestComebackAfter);
    RestartRoutine(updateTimer_, IUpdateTimer());
}

eng::Routine EndlessHarvestPanel::IUpdateTimer() {
    for (;;) {
        // Worked out afresh from the clock on every tick, so late ticks do not add up to an error.
        const double left = dm()->GD.HarvestTimestamp - DataManager::NowTimestamp();
        if (left <= 0.0) {
            // Init starts a new timer in updateTimer_, so this one ends at once instead of looping
            // on beside it.
            Init();
            co_return;
        }
        const std::string time = event_text::HoursMinutesSecondsText(left);
        if (txtTimeleft) txtTimeleft->text = Language::GetFormat("EV_END_IN", "End In {0}", {time});
        if (txtCombackTmr)
            txtCombackTmr->text =
                Language::GetFormat("EV_COMEBACK_AFTER", "Comeback after {0}", {time});
        co_await eng::WaitReal(1.0);
    }
}

void EndlessHarvestPanel::OnAction(int slot) {
    const int rungId = index + slot;
    const auto& rungs = endless_ladders::HarvestRungs();
    // With index and count both 4, slot 1 means rung 5 and is refused. After a claim the count is
    // 5, so slot 0 is refused too. The upper bound covers a finished ladder and guards the lookup
    // below.
    if (rungId != dm()->GD.HarvestBuyCount || rungId >= static_cast<int>(rungs.size())) return;
    if (rungs[static_cast<size_t>(rungId)].kind == HarvestRung::Kind::Chest) ClaimChest(rungId);
}

void EndlessHarvestPanel::OnPackBought(int slot) {
    GameData& record = dm()->GD;
    // A repeated call for the same slot no longer matches the count and changes nothing.
    if (index + slot != record.HarvestBuyCount) return;
    ++record.HarvestBuyCount;
    // Reset with every rung taken, here and in ClaimChest, so that the next pack does not inherit
    // this one's index.
    record.HarvestPackIndex = -1;
}

// Expects a valid chest rung, which OnAction has checked. Offer ends by saving, so both record
// changes have to be made before it is called.
void EndlessHarvestPanel::ClaimChest(int rungId) {
    const HarvestRung& rung = endless_ladders::HarvestRungs()[static_cast<size_t>(rungId)];
    const GameTables& tables = gpr()->Tables();
    const LadderReward reward = endless_ladders::DrawChestReward(
        rung, tables.UnlockBoostConfig, dm()->CurrentStage(), EventRandom());
    // The rung is taken before its reward shows, so it is given once whatever ends the show.
    GameData& record = dm()->GD;
    ++record.HarvestBuyCount;
    record.HarvestPackIndex = -1;
    ladder_rewards::Offer(reward, kRewardTitle);
}

void EndlessHarvestPanel::OnClose() {
    // Stopped before the panel closes, so the timer cannot call Init on a closed panel.
    StopOneRoutine(updateTimer_);
    PanelUIController::OnClose();
}

}  // namespace sproutwar

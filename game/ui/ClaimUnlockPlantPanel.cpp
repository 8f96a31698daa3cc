/*
 * Takes a new-plant reward from opening to payout. `SetupData` fixes the amounts, fills the
 * labels, opens the panel and may start the automatic claim. The button and the timer both end in
 * `OnClaim`, where one flag allows a single payout per setup.
 */
#include "game/ui/ClaimUnlockPlantPanel.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/SoundController.h"
#include "game/core/ToolHelper.h"
#include "game/monetisation/AdsManager.h"
#include "game/ui/UIController.h"

namespace sproutwar {

// The price of the plant a level below the reward table's entry for `level`: what a lower
// plant costs in the shop right now.
double ClaimUnlockPlantPanel::GoldReward(int level) {
    const std::vector<int>& rewards = gpr()->Tables().PlantDatabase.UnlockRewardPlantLevel;
    // A level outside the table is worth 0, and `OnClaim` then adds no gold.
    if (level < 0 || level >= static_cast<int>(rewards.size())) return 0.0;
    return dm()->PlantCost(rewards[static_cast<size_t>(level)] - 1);
}

void ClaimUnlockPlantPanel::SetupData(int level) {
    const std::vector<PlantData>& plants = gpr()->PlantDatas();
    const bool known = level >= 0 && level < static_cast<int>(plants.size());
    Gold = GoldReward(level);
    gemReward = known ? plants[static_cast<size_t>(level)].GemPrizeUnlock : 0;
    ClaimByAction = false;
    // Arms the payout; the flag starts out true, so a claim before any setup pays nothing.
    claimed_ = false;
    if (SkePlant) SkePlant->variant = level;
    if (TxtLevel)
        TxtLevel->text = Language::GetFormat(kLevelKey, "Level {0}", {std::to_string(level + 1)});
    if (TxtGold) TxtGold->text = ToolHelper::FormatDouble(Gold);
    if (TxtGem) {
        TxtGem->text = std::to_string(gemReward);
        // The label's parent is the whole reward line, so the icon disappears with the amount when
        // there are no gems.
        TxtGem->node()->Parent()->SetActive(gemReward > 0);
    }
    sc()->PlaySound("unlock_plant");
    OnOpen();
    // A timer left from an earlier opening would otherwise claim this reward too soon.
    StopOneRoutine(COnClaim);
    if (AutoClose) COnClaim = StartRoutine(IAutoClaim());
}

eng::Routine ClaimUnlockPlantPanel::IAutoClaim() {
    co_await eng::WaitReal(kAutoClaimSeconds);
    COnClaim = {};
    OnClaim();
}

void ClaimUnlockPlantPanel::StopAutoClaim() {
    StopOneRoutine(COnClaim);
}

void ClaimUnlockPlantPanel::OnClaimBtn() {
    StopAutoClaim();
    // Set before `OnClaim`, which passes it on to the interstitial offer.
    ClaimByAction = true;
    OnClaim();
}

// Pays once however many taps or timers reach it.
void ClaimUnlockPlantPanel::OnClaim() {
    if (claimed_) return;
    // Set before closing and paying, so a repeated call during either step returns at once.
    claimed_ = true;
    OnClose(false);
    UIController* hud = uic();
    // Gold starts from its label, or from the origin without one; gems fall back to the same
    // point.
    const eng::Vec2 from = TxtGold ? TxtGold->node()->WorldPosition() : eng::Vec2{};
    if (Gold > 0.0) hud->AddGold(Gold, from, true, true, from);
    if (gemReward > 0)
        hud->AddGem(gemReward, TxtGem ? TxtGem->node()->WorldPosition() : from, true);
    AdsManager::Instance()->OfferClaimInterstitial(ClaimByAction);
}

}  // namespace sproutwar

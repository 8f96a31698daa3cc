/*
 * Exchanges a golden pot for a plant on the same slot, free, for a video or for gems. The
 * constructor fixes both levels and the gem price, so later changes to the record do not alter an
 * offer already made. Each way of paying ends in Claim, which checks the pot again, discards it
 * and only then adds the plant.
 */
#include "game/garden/GoldenPotReward.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/online/TrackingController.h"

namespace sproutwar {

namespace {

constexpr const char* kGrowEffectTemplate = "GOEffectGrow";
constexpr float kGrowEffectSeconds = 1.0f;
constexpr const char* kGemSpend = "buy_golden_plant";

}  // namespace

GoldenPotReward::GoldenPotReward(PlantController& pot) : pot_(&pot), potLife_(pot.node()->Life()) {
    DataManager& data = *BehaviourCore::dm();
    autoLevel_ = data.AutoLevelPlant();
    videoLevel_ = data.VideoLevelPlant();
    const std::vector<PlantData>& rows = BehaviourCore::gpr()->PlantDatas();
    // A video level outside the table counts as price 0, which the floor below turns into 2 gems.
    const double rowPrice = videoLevel_ >= 0 && videoLevel_ < static_cast<int>(rows.size())
                                ? rows[videoLevel_].GemPrice
                                : 0.0;
    const float share = static_cast<float>(rowPrice) * kGemPriceShare;
    // A damaged table's price (NaN, or beyond any gem count) must not overflow the int.
    const float bounded = std::isfinite(share) ? std::clamp(share, 0.0f, kHighestGemPrice) : 0.0f;
    // A row price of 12 gives 12 * 0.8 = 9.6, so 9 gems; a price of 1 gives 0.8, rounds down to 0
    // and is raised to 2.
    gemPrice_ = std::max(kLowestGemPrice, static_cast<int>(std::floor(bounded)));
}

bool GoldenPotReward::VideoLevelFreeByVideo() const {
    const std::vector<bool>& taken = BehaviourCore::dm()->GD.PlantVideoBuy;
    return videoLevel_ >= 0 && videoLevel_ < static_cast<int>(taken.size()) && !taken[videoLevel_];
}

// The pot object is pooled: after its discard it may come back as another plant, so the
// check is on what it is now, not only on its life.
bool GoldenPotReward::PotStillThere() const {
    // The life comes first because pot_ may be dereferenced only while its node exists.
    if (potLife_.expired() || !pot_->node()->ActiveInHierarchy()) return false;
    GridPlantController* slot = pot_->GridPlantParent;
    return pot_->typePlant == PlantShowUpType::Gold && pot_->IsPot && slot &&
           slot->CurrentPlant() == pot_;
}

bool GoldenPotReward::ClaimFree() const {
    return Claim(autoLevel_);
}

bool GoldenPotReward::ClaimByVideo() const {
    // The level is marked as taken only after the claim succeeds, so a pot that has gone does not
    // use up the video offer.
    if (!Claim(videoLevel_)) return false;
    std::vector<bool>& taken = BehaviourCore::dm()->GD.PlantVideoBuy;
    if (videoLevel_ >= 0 && videoLevel_ < static_cast<int>(taken.size())) taken[videoLevel_] = true;
    return true;
}

GoldenPotReward::GemPayment GoldenPotReward::BuyWithGems() const {
    // Tested before the debit, so no gems are taken for a pot that has left the grid.
    if (!PotStillThere()) return GemPayment::PotGone;
    DataManager& data = *BehaviourCore::dm();
    if (data.Gem() < gemPrice_ || !data.GetWallet().Debit(Currency::Gem, gemPrice_))
        return GemPayment::NotEnoughGems;
    BehaviourCore::trc()->LogSpendGem(kGemSpend, gemPrice_);
    Claim(videoLevel_);
    return GemPayment::Paid;
}

bool GoldenPotReward::Claim(int level) const {
    if (!PotStillThere()) return false;
    // Read before ThrowToTrash, after which the pot may no longer be tied to its slot.
    const int slot = pot_->GridPlantParent->ID;
    pot_->ThrowToTrash(true);
    GameplayController* garden = BehaviourCore::gpc();
    PlantController* plant = garden->AddPlant(PlantShowUpType::Straight, level, slot, true);
    garden->UpdateGridPlant();
    if (!plant) return true;
    BehaviourCore::gpr()->SpawnSomething(kGrowEffectTemplate, plant->node()->WorldPosition(), 0.0f,
                                         kGrowEffectSeconds, plant->node(), false, false);
    std::weak_ptr<void> life = plant->node()->Life();
    eng::Engine::Current().Tweens().DelayedCall(
        kIncomeAfterSeconds,
        [plant, life, level] {
            // The plant may be gone after the delay, or its object may hold another level; the
            // animation is then skipped.
            if (life.expired() || plant->Level != level || !plant->SkePlant) return;
            plant->SkePlant->SetAnimation("income", false);
        },
        true);
    return true;
}

}  // namespace sproutwar

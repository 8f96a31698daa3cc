#include "game/garden/SlotUnlock.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/online/TrackingController.h"

namespace sproutwar {

namespace {

constexpr int kNoUnlock = -1;
constexpr int kPaidToOpenNow = -3;
constexpr const char* kGemSpend = "unlock_slot_now";

template <typename T>
T ValueAt(const std::vector<T>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : T{};
}

GameData& Record() {
    return BehaviourCore::dm()->GD;
}

}  // namespace

SlotUnlock SlotUnlock::Current() {
    const SlotDatabase& table = BehaviourCore::gpr()->Tables().UnlockSlotCost;
    SlotUnlock offer;
    offer.slot_ = Record().SlotUnlockedCount;
    // Written as "not above zero" so that a NaN price from a damaged table is free too, and a
    // negative one never pays the player for the slot.
    const double price = ValueAt(table.Price, offer.slot_);
    offer.goldPrice_ = !(price > 0.0) ? 0.0 : price;
    offer.wait_ = std::max(ValueAt(table.Time, offer.slot_), 0);
    offer.waitGemPrice_ = std::max(ValueAt(table.GemTimePrice, offer.slot_), 0);
    offer.unlockNowGems_ = std::max(ValueAt(table.CostGem, offer.slot_), 0);
    offer.videoReduction_ = std::max(ValueAt(table.TimeReduce, offer.slot_), 0);
    return offer;
}

float SlotUnlock::WaitShare(int remaining) const {
    if (wait_ <= 0) return 0.0f;
    return std::clamp(static_cast<float>(remaining) / static_cast<float>(wait_), 0.0f, 1.0f);
}

// The share of the wait in single precision, as the price has always been worked out; the
// product in double, so it never passes the full price and always fits an int. A wait longer
// than the slot's own (a clock set back grows it) still costs the full price only.
int SlotUnlock::FinishNowGems(int remaining) const {
    return static_cast<int>(std::ceil(static_cast<double>(WaitShare(remaining)) * waitGemPrice_));
}

bool SlotUnlock::StillNext() const {
    return slot_ == Record().SlotUnlockedCount &&
           slot_ < static_cast<int>(BehaviourCore::gpc()->GridPlants.size());
}

bool SlotUnlock::PayGold() const {
    GameData& record = Record();
    if (!StillNext() || record.TimeUnlockSlot != kNoUnlock) return false;
    if (!BehaviourCore::dm()->GetWallet().Debit(Currency::Gold, goldPrice_)) return false;
    record.TimeUnlockSlot = wait_;
    SetUpSlot();
    return true;
}

SlotUnlock::GemPayment SlotUnlock::UnlockNowWithGems() const {
    if (!StillNext() || Record().TimeUnlockSlot != kNoUnlock) return GemPayment::NotOffered;
    return PayGemsToOpenNow(unlockNowGems_);
}

SlotUnlock::GemPayment SlotUnlock::FinishWaitWithGems(int gems) const {
    if (!StillNext() || Record().TimeUnlockSlot <= 0) return GemPayment::NotOffered;
    return PayGemsToOpenNow(gems);
}

SlotUnlock::GemPayment SlotUnlock::PayGemsToOpenNow(int gems) const {
    DataManager& data = *BehaviourCore::dm();
    if (data.Gem() < gems || !data.GetWallet().Debit(Currency::Gem, gems))
        return GemPayment::NotEnoughGems;
    BehaviourCore::trc()->LogSpendGem(kGemSpend, gems);
    data.GD.TimeUnlockSlot = kPaidToOpenNow;
    SetUpSlot();
    BehaviourCore::gpc()->TapSlotAfter(slot_, kOpenAfterPaySeconds);
    return GemPayment::Paid;
}

bool SlotUnlock::ReduceWait() const {
    int& remaining = Record().TimeUnlockSlot;
    if (!StillNext() || remaining <= 0) return false;
    remaining = std::max(remaining - videoReduction_, 0);
    return true;
}

void SlotUnlock::SetUpSlot() const {
    BehaviourCore::gpc()->GridPlants[slot_]->SetupData(slot_);
}

}  // namespace sproutwar

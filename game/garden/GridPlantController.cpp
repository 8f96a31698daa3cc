/*
 * Runs one garden slot: its occupant, whether it is locked, for sale or open, how it is bought,
 * and the passing of pointer events to its plant. SetupData derives the slot's state from the
 * record's unlocked count and TimeUnlockSlot, so OnBuy runs it again after PayAndUnlock.
 * TimeUnlockSlot is one field shared by the slots, but it steers only the slot whose ID equals the
 * unlocked count: a positive value is a running wait, while -1, -2 and -3 select what a tap does.
 * A press fixes the plant that receives the rest of the gesture.
 */
#include "game/garden/GridPlantController.h"

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GardenLinks.h"
#include "game/garden/PlantController.h"
#include "game/online/TrackingController.h"
#include "game/tools/SmartPool.h"

namespace sproutwar {

namespace {

constexpr int kTileLocked = 0;
constexpr int kTileNext = 1;
constexpr int kTileOpen = 2;

// An index outside the table yields the type's zero value, so a slot without a cost row gets price
// 0 and becomes a gold slot.
template <typename T>
T ValueAt(const std::vector<T>& values, int index) {
    return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : T{};
}

}  // namespace

// The holder's children decide and the cached pointer only saves the search. An empty holder
// clears the cache; a filled one with nothing cached takes the first child that has a
// PlantController. A cached plant is kept while the holder has any child, so code that exchanges
// occupants must call SetCurrentPlant.
PlantController* GridPlantController::CurrentPlant() {
    const bool holderEmpty = !PlantHolder || PlantHolder->Children().empty();
    if (!holderEmpty && !currentPlant_) {
        for (const auto& child : PlantHolder->Children())
            if (auto* plant = child->GetComponent<PlantController>()) {
                currentPlant_ = plant;
                break;
            }
    } else if (holderEmpty && currentPlant_) {
        currentPlant_ = nullptr;
    }
    return currentPlant_;
}

// A plant set here while the holder is still empty is dropped by the next CurrentPlant call.
void GridPlantController::SetCurrentPlant(PlantController* plant) {
    currentPlant_ = plant;
}

void GridPlantController::SetupData(int id) {
    const GameData& gd = dm()->GD;
    const int unlocked = gd.SlotUnlockedCount;
    if (SkeEffect)
        SkeEffect->onComplete = [this](const std::string& clip) { OnEffectComplete(clip); };

    ID = id;
    // With 4 slots unlocked, IDs 0 to 3 are open, IDs from 4 up are locked, and only ID 4 can be
    // bought.
    Locked = id >= unlocked;
    SetBuyButtonInteractable(id >= unlocked);
    CanBuy = id == unlocked;
    if (GOLock) GOLock->SetActive(Locked);
    if (tile) tile->params.variant = Locked ? (CanBuy ? kTileNext : kTileLocked) : kTileOpen;

    const GameTables& tables = gpr()->Tables();
    Price = ValueAt(tables.UnlockSlotCost.Price, ID);
    if (TxtPrice) TxtPrice->text = ToolHelper::FormatDouble(Price);
    if (TxtIndex) TxtIndex->text = std::to_string(ID + 1);
    PlantRange = ID < static_cast<int>(tables.PlantRanges.size()) ? tables.PlantRanges[ID].Avail
                                                                  : std::vector<int>{};

    // Ends the countdown and settle routines of an earlier setup; otherwise each repeated setup
    // would add another pair.
    StopAllRoutines();
    UnlockType = Price > 0.0 && Price < kGemPriceLimit ? sproutwar::UnlockType::Gem
                                                       : sproutwar::UnlockType::Gold;
    if (ImgIcon) ImgIcon->recipe = UnlockType == sproutwar::UnlockType::Gem ? IconGem : IconGold;
    ShowUnlockDisplay();
    StartRoutine(ISettleEffect());
}

void GridPlantController::ShowUnlockDisplay() {
    const int wait = dm()->GD.TimeUnlockSlot;
    // SetupData has just switched the lock on for this slot, so hiding it during a wait has to
    // come after that.
    if (CanBuy && wait > 0 && GOLock) GOLock->SetActive(false);
    if (GOTextOpenNow) GOTextOpenNow->SetActive(CanBuy && wait == -2);
    if (GOTextTimeWait) GOTextTimeWait->SetActive(CanBuy && wait > 0);
    if (!CanBuy) return;
    // A value of -1 matches no branch, so a slot whose purchase has not begun starts no clip.
    if (wait > 0) {
        PlayEffect("buy", false);
        StartRoutine(IShowTimeWait());
    } else if (wait == -3) {
        PlayEffect("open", false);
    } else if (wait == -2) {
        PlayEffect("done", false);
    }
}

eng::Routine GridPlantController::ISettleEffect() {
    co_await eng::WaitReal(kEffectSettleSeconds);
    // The delay lets a clip such as "unlock_now" show before an opened slot hides its effect.
    if (SkeEffect) SkeEffect->node()->SetActive(Locked);
    SetBuyButtonInteractable(ID >= dm()->GD.SlotUnlockedCount);
}

// Only rewrites the text from TimeUnlockSlot and does not count it down. The loop has no exit of
// its own; the next SetupData stops it.
eng::Routine GridPlantController::IShowTimeWait() {
    while (true) {
        if (TxtTimeLeft)
            TxtTimeLeft->text = " " + ToolHelper::CountdownText(dm()->GD.TimeUnlockSlot);
        co_await eng::WaitReal(1.0);
    }
}

void GridPlantController::OnEffectComplete(const std::string& clip) {
    if (clip == "buy")
        PlayEffect("cooldown", true);
    else if (clip == "done")
        PlayEffect("done_idle", true);
}

void GridPlantController::PlayEffect(const std::string& clip, bool loop) {
    if (SkeEffect) SkeEffect->SetAnimation(clip, loop);
}

void GridPlantController::SetBuyButtonInteractable(bool interactable) {
    if (!BtnBuy) return;
    BtnBuy->interactable = interactable;
    // An open slot's button steps aside, so presses reach the plant through the slot.
    BtnBuy->node()->SetActive(interactable);
}

void GridPlantController::OnBuy() {
    GameData& gd = dm()->GD;
    if (!CanBuy) {
        if (ID >= gd.SlotUnlockedCount)
            garden_links::ShowNotice(
                Language::GetFormat("NOTI_UNLOCK_SLOT_FIRST", "You must unlock slot {0} first!",
                                    {std::to_string(gd.SlotUnlockedCount + 1)}));
        return;
    }
    const int wait = gd.TimeUnlockSlot;
    const bool gemSlot = UnlockType == sproutwar::UnlockType::Gem;
    // At -1 a gold slot leaves the sale to the panel, while a gem slot goes on to be paid for
    // directly.
    if (wait == -1 && !gemSlot) {
        garden_links::OpenSlotUnlockPanel(*this);
        return;
    }
    // A tap during a wait never buys; it opens the panel once enough slots are open and is
    // otherwise ignored.
    if (wait > 0) {
        if (gd.SlotUnlockedCount >= kSlotsOpenForWaitPanel)
            garden_links::OpenSlotUnlockPanel(*this);
        return;
    }
    // At -2 PayAndUnlock opens the slot without a debit, so the gem balance does not matter.
    if (gemSlot && Price > gd.Gem && wait != -2) {
        garden_links::OpenGemOffer();
        return;
    }
    PayAndUnlock(wait);
    SetupData(ID);
    // If the purchase only started a wait, the count has not moved and this is the same slot
    // again.
    const int next = gd.SlotUnlockedCount;
    std::vector<GridPlantController*>& slots = gpc()->GridPlants;
    if (next <= 11 && next < static_cast<int>(slots.size())) slots[next]->CanBuy = true;
}

void GridPlantController::PayAndUnlock(int timeUnlockSlot) {
    GameData& gd = dm()->GD;
    if (timeUnlockSlot == -1) {
        const int cost = static_cast<int>(Price);
        if (!dm()->GetWallet().Debit(Currency::Gem, cost)) return;  // nothing is unlocked unpaid
        trc()->LogSpendGem("unlock_slot", cost);
        const int slotWait = ValueAt(gpr()->Tables().UnlockSlotCost.Time, ID);
        // The gems are already paid here. A row with a time of 600 sets the wait to 600 and leaves
        // the slot locked; a time of 0 opens it at once.
        if (slotWait > 0)
            gd.TimeUnlockSlot = slotWait;
        else
            UnlockNow();
    } else if (timeUnlockSlot == -2 || timeUnlockSlot == -3) {
        UnlockNow();
    } else if (UnlockType == sproutwar::UnlockType::Gold && dm()->Gold() < Price) {
        garden_links::ShowNotice(Language::GetFormat("NOTI_NOT_ENOUGH_GOLD", "Not enough gold!"));
    }
}

void GridPlantController::UnlockNow() {
    GameData& gd = dm()->GD;
    garden_links::ReportUnlockSlotAchievement(gd.SlotUnlockedCount);
    ++gd.SlotUnlockedCount;
    garden_links::CloseTrashTutorialIfShowing();
    // The field now belongs to the next slot for sale; left at -2, it would let that slot open
    // unpaid.
    gd.TimeUnlockSlot = -1;
    PlayEffect("unlock_now", false);
}

// The glow is spawned on the first show, then kept and toggled; hiding it before that does
// nothing.
void GridPlantController::ShowGlow(bool show) {
    if (!GlowTile) {
        if (!show) return;
        GlowTile = SmartPool::Instance()->Spawn("GOGlowTileUI", node()->WorldPosition(), 0.0f);
        if (!GlowTile) return;
        GlowTile->SetParent(node());
        GlowTile->localPosition = {};
        GlowTile->localScale = {1.0f, 1.0f};
        GlowTile->SetSiblingIndex(1);
    }
    GlowTile->SetActive(show);
}

void GridPlantController::SpawCurrenPlant(PlantController* newPlant) {
    SetCurrentPlant(newPlant);
    newPlant->MoveToNewGrid(this);
}

void GridPlantController::OnPointerEnter(const eng::PointerEvent&) {
    GameplayController* controller = gpc();
    // While either merge flag is set, CurrentGridPlant keeps the slot it had; the trash can never
    // becomes the current slot.
    if (controller->mergingAuto || controller->MergingAuto || IsTrash) return;
    controller->CurrentGridPlant = this;
}

PlantController* GridPlantController::PressedPlant() const {
    if (!pressedPlant_ || pressedLife_.expired()) return nullptr;
    // A plant merged away or thrown out since the press is back in the pool (or standing on
    // another slot): the rest of that press is not its.
    if (pressedPlant_->GridPlantParent != this || !pressedPlant_->node()->ActiveInHierarchy())
        return nullptr;
    return pressedPlant_;
}

void GridPlantController::OnPointerDown(const eng::PointerEvent& event) {
    pressedPlant_ = CurrentPlant();
    // The life is kept beside the raw pointer so PressedPlant can tell whether the node still
    // exists before touching it.
    pressedLife_ = pressedPlant_ ? pressedPlant_->node()->Life() : std::weak_ptr<void>{};
    if (pressedPlant_) pressedPlant_->OnPointerDown(event);
}

void GridPlantController::OnPointerUp(const eng::PointerEvent& event) {
    if (PlantController* plant = PressedPlant()) plant->OnPointerUp(event);
}

void GridPlantController::OnBeginDrag(const eng::PointerEvent& event) {
    if (PlantController* plant = PressedPlant()) plant->OnBeginDrag(event);
}

void GridPlantController::OnDrag(const eng::PointerEvent& event) {
    PlantController* plant = PressedPlant();
    if (plant && plant->beginDrag) plant->OnDrag(event);
}

void GridPlantController::OnEndDrag(const eng::PointerEvent& event) {
    PlantController* plant = PressedPlant();
    // A drag the application pause already dropped is over.
    if (plant && plant->beginDrag) plant->OnEndDrag(event);
}

// Passes hovering on to the slot, so a locked slot can become the current one too; ForDrop then
// snaps a plain move back.
void SlotBuyButton::OnPointerEnter(const eng::PointerEvent& event) {
    if (slot) slot->OnPointerEnter(event);
}

}  // namespace sproutwar

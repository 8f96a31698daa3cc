#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Image;
class SkeletonAnimation;
class Sprite;
class Text;
}  // namespace eng

namespace sproutwar {

class PlantController;

// Which currency opens a slot.
enum class UnlockType : int { Gold = 0, Gem = 1 };

// One of the twelve garden slots: holds at most one plant, shows whether it is locked, the
// next to unlock (with its price and unlock wait) or open, highlights itself as a merge
// partner, and is the pointer target of the plant on it, so a plant is pressed and dragged
// through its slot and every slot the pointer crosses can become the drop target.
class GridPlantController : public BehaviourCore {
  public:
    static constexpr float kEffectSettleSeconds = 0.3f;
    static constexpr double kGemPriceLimit = 100.0;
    static constexpr int kSlotsOpenForWaitPanel = 6;

    eng::Node* PlantHolder = nullptr;
    std::vector<int> PlantRange;
    int ID = 0;
    bool Locked = true;
    bool IsTrash = false;
    eng::Node* GOLock = nullptr;
    eng::Text* TxtPrice = nullptr;
    bool CanBuy = false;
    std::string IconGold = "coin";
    std::string IconGem = "gem";
    eng::Image* ImgIcon = nullptr;
    eng::SkeletonAnimation* SkeEffect = nullptr;
    eng::Node* GOTextOpenNow = nullptr;
    eng::Node* GOTextTimeWait = nullptr;
    eng::Text* TxtTimeLeft = nullptr;
    eng::Text* TxtIndex = nullptr;
    double Price = 0.0;
    eng::Button* BtnBuy = nullptr;
    sproutwar::UnlockType UnlockType = sproutwar::UnlockType::Gold;
    eng::Node* GlowTile = nullptr;
    // The tile under everything: locked, next to unlock or open.
    eng::Sprite* tile = nullptr;

    // Re-synchronised with the scene on every read: a plant found under the holder fills an
    // empty field, an empty holder clears it.
    PlantController* CurrentPlant();
    void SetCurrentPlant(PlantController* plant);

    void SetupData(int id);
    void OnBuy();
    void ShowGlow(bool show);
    void SpawCurrenPlant(PlantController* newPlant);

    bool AcceptsPointer() const override { return true; }
    void OnPointerEnter(const eng::PointerEvent& event) override;
    void OnPointerDown(const eng::PointerEvent& event) override;
    void OnPointerUp(const eng::PointerEvent& event) override;
    void OnBeginDrag(const eng::PointerEvent& event) override;
    void OnDrag(const eng::PointerEvent& event) override;
    void OnEndDrag(const eng::PointerEvent& event) override;

  private:
    eng::Routine IShowTimeWait();
    eng::Routine ISettleEffect();
    void OnEffectComplete(const std::string& clip);
    void PlayEffect(const std::string& clip, bool loop);
    void SetBuyButtonInteractable(bool interactable);
    void ShowUnlockDisplay();
    void PayAndUnlock(int timeUnlockSlot);
    void UnlockNow();
    // The plant the current press started on, while it still stands on this slot.
    PlantController* PressedPlant() const;

    PlantController* currentPlant_ = nullptr;
    PlantController* pressedPlant_ = nullptr;
    std::weak_ptr<void> pressedLife_;
};

// The buy button of a locked slot lies over the slot, so it hands the pointer entering it on
// to its slot: a plant dropped on a locked slot is then dropped on that slot.
class SlotBuyButton : public eng::Button {
  public:
    GridPlantController* slot = nullptr;
    void OnPointerEnter(const eng::PointerEvent& event) override;
};

}  // namespace sproutwar

#pragma once

#include <optional>

#include "game/ui/HudLockedButton.h"

namespace sproutwar {

class ScaleButton;

// The feature buttons that open at a stage (the two endless ladders and the missions) with
// their "unlock at stage" labels, and the notice badges of the missions and the shop. Owned
// by the HUD; the HUD builder gives it its buttons.
class HudFeatureButtons {
  public:
    // Stages (0-based) from which the endless ladders open.
    static constexpr int kEndlessHarvestStage = 9;
    static constexpr int kEndlessSeedStage = 14;

    void AttachEndless(const LockedButton& harvest, const LockedButton& seed);
    void AttachMission(const LockedButton& mission) { mission_ = mission; }
    // The shop button and the gem on it that shows with its badge.
    void AttachShop(ScaleButton* shop, eng::Node* gem);

    // The lock table: each button with its caption and label for the stage reached.
    void CheckLocks();
    // The missions open at their stage; before it a tap tells when.
    void CheckMissionButton();
    // A mission done today and not yet claimed, or an achievement reached, puts a badge on the
    // mission button; the update changes it only when that changes.
    void CheckMissionNotice();
    void UpdateMissionNotice();
    // The free gem of the shop is due: a badge and a gem on the shop button.
    void UpdateShopBadge();

    const LockedButton& EndlessHarvest() const { return endlessHarvest_; }
    const LockedButton& EndlessSeed() const { return endlessSeed_; }
    const LockedButton& Mission() const { return mission_; }
    ScaleButton* Shop() const { return shop_; }
    const eng::Node* ShopGem() const { return shopGem_; }

  private:
    static void CheckLock(LockedButton& button, int unlockStage, bool setInteractable);

    LockedButton endlessHarvest_, endlessSeed_, mission_;
    ScaleButton* shop_ = nullptr;
    eng::Node* shopGem_ = nullptr;
    std::optional<bool> shopBadgeShown_;
    std::optional<bool> missionBadgeShown_;
};

}  // namespace sproutwar

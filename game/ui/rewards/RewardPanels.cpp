/*
 * Creates the nine reward and settlement panels as children of the HUD root and stores their
 * addresses in `ui.Rewards`, where other code finds them.
 */
#include "game/ui/rewards/RewardPanels.h"

#include "game/ui/UIController.h"
#include "game/ui/rewards/ChestPanel.h"
#include "game/ui/rewards/ClaimLosePanel.h"
#include "game/ui/rewards/ClaimWinPanel.h"
#include "game/ui/rewards/DoubleGemPanel.h"
#include "game/ui/rewards/MapSelectPanel.h"
#include "game/ui/rewards/MoneyTreePanel.h"
#include "game/ui/rewards/OfflineRewardPanel.h"
#include "game/ui/rewards/RewardPanel.h"
#include "game/ui/rewards/UnlockChapterPanel.h"

namespace sproutwar {

void BuildRewardPanels(eng::Node& hud, UIController& ui) {
    // The reference writes straight into the controller's own struct, whose pointers are null
    // until the matching Create has run; GemShopHandler tests its pointer before calling the
    // panel.
    RewardPanels& panels = ui.Rewards;
    panels.UnlockChapter = UnlockChapterPanel::Create(hud);
    panels.Win = ClaimWinPanel::Create(hud);
    panels.Lose = ClaimLosePanel::Create(hud);
    panels.Reward = RewardPanel::Create(hud);
    panels.Offline = OfflineRewardPanel::Create(hud);
    panels.MapSelect = MapSelectPanel::Create(hud);
    panels.MoneyTree = MoneyTreePanel::Create(hud);
    panels.Chest = ChestPanel::Create(hud);
    panels.DoubleGem = DoubleGemPanel::Create(hud);
}

}  // namespace sproutwar

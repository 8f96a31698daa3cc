#include "game/ui/shop/GemShopHandler.h"

#include "engine/Node.h"
#include "game/core/DataManager.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/UIController.h"
#include "game/ui/shop/ShopPanel.h"

namespace sproutwar {

void GemShopHandler::OnWatchFreeGem() {
    if (dm()->GD.FreeGemTimestamp > DataManager::NowTimestamp()) return;
    rewarded_video::Show([this] { OnWatch(); });
}

void GemShopHandler::OnWatch() {
    uic()->AddGem(kFreeGems, node()->WorldPosition(), true);
    dm()->GD.FreeGemTimestamp = DataManager::NowTimestamp() + kWaitSeconds;
    if (ShopPanel* page = uic()->ShopPanel) page->CheckFreeGem();
}

}  // namespace sproutwar

/*
 * Creates the store service, the purchase panels and the start-up processor under the HUD root,
 * and keeps the panel pointers in ui.Store.
 */
#include "game/ui/store/StorePanels.h"

#include "engine/Node.h"
#include "game/ui/UIController.h"
#include "game/ui/store/IAPSilentProcesser.h"
#include "game/ui/store/RemoveAdsPanel.h"
#include "game/ui/store/StoreService.h"
#include "game/ui/store/StoreSheet.h"
#include "game/ui/store/ValueGemPanel.h"
#include "game/ui/store/ValueGemRemoveAdsPanel.h"
#include "game/ui/store/ValueGemsPaidUser.h"

namespace sproutwar {

void BuildStorePanels(eng::Node& hud, UIController& ui) {
    // The service comes first, since purchase buttons ask for their price while the panels are
    // being built.
    hud.CreateChild("StoreService")->AddComponent<StoreService>();
    StorePanels& panels = ui.Store;
    panels.ValueGem = ValueGemPanel::Create(hud);
    panels.ValueGemsPaid = ValueGemsPaidUser::Create(hud);
    panels.ValueGemRemoveAds = ValueGemRemoveAdsPanel::Create(hud);
    panels.RemoveAds = RemoveAdsPanel::Create(hud);
    panels.Sheet = StoreSheet::Create(hud);
    // Needs no pointer in StorePanels, because it destroys its own node when done.
    hud.CreateChild("IAPSilentProcesser")->AddComponent<IAPSilentProcesser>();
}

}  // namespace sproutwar

/*
 * Builds the remove-ads panel and runs its two offers. Create wires the buy and video buttons to a
 * handler on the panel's root node, and OnOpen has that handler lay them out again each time, as
 * the panel is re-used. A watched video sets a flag on the AdsController and not in the player
 * record, while the purchase goes through the IAPBtn and its grant.
 */
#include "game/ui/store/RemoveAdsPanel.h"

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/LabelLanguages.h"
#include "game/core/DataManager.h"
#include "game/monetisation/AdsController.h"
#include "game/tools/ServiceRegistry.h"
#include "game/ui/HudTutorial.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/shop/ShopPanel.h"
#include "game/ui/shop/ShopUIController.h"
#include "game/ui/shop/ShopWidgets.h"
#include "game/ui/store/IAPBtn.h"
#include "game/ui/store/PurchaseGrant.h"
#include "game/ui/store/StorePanelKit.h"

namespace sproutwar {

namespace {

constexpr eng::Vec2 kBoardSize{8.4f, 8.0f};
constexpr eng::Vec2 kButtonSize{3.6f, 1.0f};
// Shared by Create and Check, so moving the buy button sideways keeps it on the video button's
// row.
constexpr float kButtonY = -2.5f;

// Without an ads controller this reads as not removed.
bool TempRemoveAds() {
    const AdsController* ads = AdsController::Instance();
    return ads && ads->TempRemoveAds;
}

void CloseIfOpen(PanelUIController* panel) {
    if (panel && panel->IsOpen) panel->OnClose();
}

}  // namespace

void RemoveAdsShopHandler::Check() {
    const bool video = !TempRemoveAds() && rewarded_video::IsReady();
    BtnWatch->node()->SetActive(video);
    // Beside the video button the buy button sits at 1.95 and the other at -1.95: 3.9 apart and
    // 3.6 wide, which leaves a gap of 0.3. Alone, it moves to the centre.
    BtnBuy->node()->localPosition = {video ? posX : 0.0f, kButtonY};
}

void RemoveAdsShopHandler::OnWatch() {
    rewarded_video::Show([this] { OnWatchDone(); });
}

// Does for the running game what RemoveAdsForGood does for good, but leaves the HUD's remove-ads
// button and the record as they are.
void RemoveAdsShopHandler::OnWatchDone() {
    if (AdsController* ads = AdsController::Instance()) {
        ads->TempRemoveAds = true;
        ads->HideBanner();
    }
    UIController& ui = *uic();
    CloseIfOpen(ui.Store.RemoveAds);
    CloseIfOpen(ui.ShopPanel);
    CloseIfOpen(ui.ShopUIController);
}

RemoveAdsPanel* RemoveAdsPanel::Create(eng::Node& parent) {
    shop_widgets::PanelFrame frame =
        shop_widgets::AddPanelFrame(parent, kName, {0.0f, 0.4f}, kBoardSize, "TXT_REMOVE_ADS");
    auto* panel = frame.root->AddComponent<RemoveAdsPanel>();
    panel->Anim = frame.animator;
    eng::Node& board = *frame.board;
    shop_widgets::AddCloseButton(board, "BtnClose", [panel] { panel->OnClose(); });
    hud_widgets::AddImage(board, "Icon", "icon_removeads", {0.0f, 1.0f}, {2.6f, 2.6f});
    shop_widgets::AddInkLabel(board, "Description", "TXT_REMOVE_ADS_DES", {0.0f, -1.0f}, 0.38f,
                              {7.4f, 1.0f});
    auto* handler = frame.root->AddComponent<RemoveAdsShopHandler>();
    panel->Handler = handler;
    // Placed at the centre for now; Check sets the final x when the panel opens.
    handler->BtnBuy = store_kit::AddIAPButton(board, "BtnRemoveAdsBuy", purchase_grant::kRemoveAds,
                                              {0.0f, kButtonY}, kButtonSize);
    // AddPriceButton fills this in, and it is needed below to give the label its language key.
    eng::Text* watchLabel = nullptr;
    handler->BtnWatch =
        shop_widgets::AddPriceButton(board, "BtnRemoveAdsVideo", shop_widgets::kVideoBack,
                                     "icon_ads", {-RemoveAdsShopHandler::posX, kButtonY},
                                     kButtonSize, watchLabel, [handler] { handler->OnWatch(); });
    watchLabel->node()->AddComponent<LabelLanguages>()->KEY = "TXT_REMOVE_ADS_VIDEO";
    return panel;
}

void RemoveAdsPanel::OnOpen() {
    PanelUIController::OnOpen();
    Handler->Check();
}

void RemoveAdsPanel::OnClose() {
    // The base close runs first, so the tutorial starts with this panel already closed.
    PanelUIController::OnClose();
    const DataManager& data = *dm();
    // Both conditions must hold: the current stage is exactly the unlock stage, and the tutorial
    // is not done. A later stage does not start it.
    if (data.CurrentStage() != gpr()->Tables().UnlockBoostConfig.FastGenUnlockStage ||
        data.GD.DoneFastGenTut)
        return;
    if (HudTutorial* tutorial = ServiceRegistry::Current().Find<HudTutorial>())
        tutorial->ShowBoosterTut(TutorialBooster::FastGen);
}

}  // namespace sproutwar

/*
 * Runs the drone's offer from opening to delivery. OnOpen fills in the plant level and arms
 * offerOpen_; a gem payment or a finished video then goes through CompletePurchase, which disarms
 * it, closes the panel and has the garden deliver the plants. Both payment paths check offerOpen_,
 * so one opening pays out once.
 */
#include "game/ui/garden/DronePanel.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GardenLinks.h"
#include "game/online/TrackingController.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

std::string StageTag() {
    return "st" + std::to_string(BehaviourCore::dm()->CurrentStage());
}

}  // namespace

void DronePanel::OnOpen() {
    if (garden_links::TutorialContentShowing()) return;
    uic()->StopCoroutinBird();
    IsVideoContainPanel = true;
    PanelUIController::OnOpen();
    offerOpen_ = true;
    const int level = dm()->DroneLevelPlant();
    // Levels count from zero in the data and from one on screen: level 4 reads as 5, while the
    // pictures take the raw 4.
    if (TxtDescription)
        TxtDescription->text =
            Language::GetFormat(kDescriptionKey, "Four level {0} plants, brought by the drone",
                                {std::to_string(level + 1)});
    for (eng::Image* plant : ImgPlants)
        if (plant) plant->variant = level;
    SetButtons(true);
    const bool video = rewarded_video::IsReady();
    if (BtnWatch) BtnWatch->interactable(video);
    if (video) trc()->Track("ads_show", "source", kAdsSource);
}

void DronePanel::OnClose() {
    PanelUIController::OnClose();
    gpc()->ResetShowDrone();
}

void DronePanel::OnBuyGem() {
    if (!IsOpen || !offerOpen_) return;
    DataManager& data = *dm();
    // Too few gems leads to the gem offer and leaves this panel open, so the player can come back
    // and pay.
    if (data.Gem() < kGemPrice) {
        UIController::OpenGemOffer();
        return;
    }
    if (!data.GetWallet().Debit(Currency::Gem, kGemPrice)) return;
    trc()->LogSpendGem(kGemSpend, kGemPrice);
    CompletePurchase();
    CloseWithAction = true;
    trc()->Track("UsingGem", {{"stage", StageTag()}, {"source", std::string(kTelemetrySource)}});
}

void DronePanel::OnBuyVideo() {
    if (!IsOpen || !offerOpen_) return;
    SetButtons(false);
    rewarded_video::Show(
        [this] {
            // Closing the panel by hand does not clear offerOpen_, so a video that finishes
            // afterwards still delivers. After a completed purchase this stops a second delivery.
            if (!offerOpen_) return;
            ++dm()->GD.AdsShowCount;
            CompletePurchase();
            trc()->Track("WatchAd",
                         {{"stage", StageTag()}, {"source", std::string(kTelemetrySource)}});
            trc()->Track("ads_viewed", "source", kAdsSource);
        },
        [this] {
            if (offerOpen_) SetButtons(true);
        });
}

// The panel closes first, so the pots fall into a garden that runs again; those that find no
// free slot wait in the record.
void DronePanel::CompletePurchase() {
    // Cleared before anything else, so a late callback or press finds no offer.
    offerOpen_ = false;
    OnClose();
    gpc()->BuyDronePlants();
}

void DronePanel::SetButtons(bool interactable) {
    if (BtnGem) BtnGem->interactable(interactable);
    // The video button also needs a video ready, even when the buttons are switched back on after
    // an aborted one.
    if (BtnWatch) BtnWatch->interactable(interactable && rewarded_video::IsReady());
}

}  // namespace sproutwar

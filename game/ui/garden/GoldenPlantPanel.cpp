/*
 * Shows the golden pot's two plants and settles the player's choice. SetupData creates a
 * GoldenPotReward for the tapped pot and reads levels and gem price from it; the button handlers
 * claim through that object. Done drops it and closes the panel, so an empty reward_ means there
 * is nothing left to claim. While a video plays, videoShowing_ blocks the claim and gem buttons as
 * well.
 */
#include "game/ui/garden/GoldenPlantPanel.h"

#include <cstdio>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"
#include "game/garden/PlantController.h"
#include "game/online/TrackingController.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

// "0.##": at most two decimals, without trailing zeros.
std::string TwoDecimalsAtMost(double value) {
    // 1.50 becomes "1.5" and 2.00 becomes "2". Two decimals are always printed, so the point stops
    // the trimming before it reaches whole digits: 100.00 gives "100", not "1".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

std::string GoldenPlantPanel::StageTag() {
    return "st" + std::to_string(dm()->CurrentStage());
}

void GoldenPlantPanel::SetupData(PlantController& plant) {
    IsVideoContainPanel = true;
    PanelUIController::OnOpen();
    reward_.emplace(plant);
    Plant = &plant;
    AutoLevel = reward_->AutoLevel();
    VideoLevel = reward_->VideoLevel();
    GemPrice = reward_->GemPrice();
    ShowOffer(AutoLevel, SkePlant1, TxtLevel1, TxtDmg1, TxtFirerate1);
    ShowOffer(VideoLevel, SkePlant2, TxtLevel2, TxtDmg2, TxtFirerate2);
    if (TxtGemPrice) TxtGemPrice->text = std::to_string(GemPrice);
    // A video has to be ready and this level's free claim still open; otherwise the gem button
    // stands alone in the middle.
    const bool video = rewarded_video::IsReady() && reward_->VideoLevelFreeByVideo();
    if (GOBtnWatch) GOBtnWatch->SetActive(video);
    if (TfBtnGem) TfBtnGem->node()->localPosition.x = video ? StartPosBtnGem : 0.0f;
    videoShowing_ = false;
    SetButtons(true);
}

void GoldenPlantPanel::ShowOffer(int level, eng::Image* picture, eng::Text* levelText,
                                 eng::Text* damage, eng::Text* firerate) {
    const std::vector<PlantData>& rows = gpr()->PlantDatas();
    // A level outside the table gets a default row instead of a read past its end.
    const PlantData row =
        level >= 0 && level < static_cast<int>(rows.size()) ? rows[level] : PlantData{};
    if (picture) picture->variant = level;
    if (levelText)
        levelText->text = Language::GetFormat(kLevelKey, "Level {0}", {std::to_string(level + 1)});
    if (damage) damage->text = ToolHelper::FormatDouble(row.Damage);
    if (firerate) firerate->text = TwoDecimalsAtMost(row.Firerate);
}

void GoldenPlantPanel::OnClaim() {
    if (!IsOpen || !reward_ || videoShowing_) return;
    reward_->ClaimFree();
    Done();
}

void GoldenPlantPanel::OnWatch() {
    if (!IsOpen || !reward_ || videoShowing_) return;
    videoShowing_ = true;
    SetButtons(false);
    rewarded_video::Show(
        [this] {
            // The flag is cleared first so that the early return below cannot leave the panel
            // locked. The reward is tested again because the offer may have ended while the video
            // played.
            videoShowing_ = false;
            if (!reward_ || !reward_->ClaimByVideo()) return;
            Done();
            trc()->Track("WatchAd", {{"stage", StageTag()}, {"source", std::string(kSource)}});
        },
        [this] {
            videoShowing_ = false;
            if (reward_) SetButtons(true);
        });
}

void GoldenPlantPanel::OnBuyGem() {
    if (!IsOpen || !reward_ || videoShowing_) return;
    const GoldenPotReward::GemPayment paid = reward_->BuyWithGems();
    // Lack of gems keeps the offer open. Other results end it, but a gem spend is tracked for Paid
    // alone.
    if (paid == GoldenPotReward::GemPayment::NotEnoughGems) {
        UIController::OpenGemOffer();
        return;
    }
    Done();
    if (paid == GoldenPotReward::GemPayment::Paid)
        trc()->Track("UsingGem", {{"stage", StageTag()}, {"source", std::string(kSource)}});
}

void GoldenPlantPanel::OnCloseGoldenPanel(bool discard) {
    // The pot may have gone meanwhile, so its presence is checked before Plant is used.
    if (discard && reward_ && reward_->PotStillThere()) Plant->ThrowToTrash(true);
    Done();
}

// Whatever ended the offer, it is over: a second press of any button finds nothing to pay.
void GoldenPlantPanel::Done() {
    reward_.reset();
    Plant = nullptr;
    // An offer can also end when the panel is already closed, and then closing is skipped.
    if (IsOpen) OnClose();
}

void GoldenPlantPanel::SetButtons(bool interactable) {
    if (BtnClaim) BtnClaim->interactable(interactable);
    if (BtnWatch) BtnWatch->interactable(interactable);
    if (TfBtnGem) TfBtnGem->interactable(interactable);
}

}  // namespace sproutwar

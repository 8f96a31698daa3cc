/*
 * Shows the local record and a cloud copy side by side and carries out the player's pick.
 * SetupData has to run first, as it stores the copy that a later choice applies and arms the
 * sign-out on closing. Keeping the local progress uploads it and closes the panel after a short
 * delay; taking the copy backs the record up, overwrites it, saves and reloads the scene.
 * ChoosedProgress tells a close after a choice from a close without one.
 */
#include "game/ui/cloud/ChooseProgressPanel.h"

#include <algorithm>
#include <memory>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Constants.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/RecordHost.h"
#include "game/core/ToolHelper.h"
#include "game/online/AuthenController.h"
#include "game/online/CloudDataManager.h"
#include "game/online/ProgressBackup.h"
#include "game/progression/Chapters.h"
#include "game/tools/ServiceRegistry.h"
#include "game/ui/LoadingController.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

void ShowLoading(bool shown) {
    if (LoadingController* loading = BehaviourCore::uic()->LoadingController)
        shown ? loading->Show() : loading->Hide();
}

void SetText(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace

void ChooseProgressPanel::SetupData(const CloudUserData& fud) {
    OnOpen();
    ChoosedProgress = false;
    // The flag is read when the callback runs, not now, so a choice made later stops the sign-out.
    CloseCallback = [this] {
        if (!ChoosedProgress) AuthenController::Instance()->SignOut();
    };
    SetButtons(true);
    FUD = fud;
    Fill(Current, CloudUserData::FromRecord(dm()->GD));
    Fill(Saved, FUD);
}

// Both sides go through the same formatting, the local record having been turned into a
// CloudUserData first, so the two columns can be compared line by line. Labels that are not set
// are skipped.
void ChooseProgressPanel::Fill(Side& side, const CloudUserData& data) {
    const std::vector<MapData>& maps = gpr()->Tables().MapData;
    // A stage outside the known range is pulled back into it before the chapter lookup: -1 is
    // shown as index 0, and kStageCount as the last stage.
    const int stage = std::clamp(data.Stage, 0, DataManager::kStageCount - 1);
    if (side.ImgPlant) side.ImgPlant->variant = data.HighestPlantLevel;
    SetText(side.TxtGem, Constants::FormatNum(data.Gem));
    SetText(side.TxtGold, ToolHelper::FormatDouble(data.Gold));
    // Both numbers are counted from 0 and shown from 1. For index 0 in chapter index 1 the
    // arguments are 1 and 2, and the English pattern gives Chapter 2 - Stage 1.
    SetText(side.TxtStage,
            Language::GetFormat(kStageKey, kStage,
                                {std::to_string(chapters::StageInChapter(maps, stage) + 1),
                                 std::to_string(chapters::ChapterByStage(maps, stage) + 1)}));
    SetText(side.TxtPlantLevel, Language::GetFormat(kPlantLevelKey, kPlantLevel,
                                                    {std::to_string(data.HighestPlantLevel + 1)}));
    SetText(side.TxtRemoveAds, data.RemoveAds
                                   ? Language::GetFormat(kRemovedAdsKey, kRemovedAds)
                                   : Language::GetFormat(kNotRemovedAdsKey, kNotRemovedAds));
    SetText(side.TxtAngry, Constants::FormatNum(data.Angry));
    SetText(side.TxtFastGen, Constants::FormatNum(data.FastGen));
    SetText(side.TxtDoubleRich, Constants::FormatNum(data.DoubleRich));
    SetText(side.TxtAutoMerge, Constants::FormatNum(data.AutoMerge));
}

void ChooseProgressPanel::OnChooseCurrentProgress() {
    // Set before the upload starts, so closing the panel while it runs does not sign the player
    // out.
    ChoosedProgress = true;
    SetButtons(false);
    ShowLoading(true);
    CloudDataManager::Instance()->PostCloudUserDataWithAction(
        [this, life = std::weak_ptr<void>(node()->Life())] {
            // The panel may be gone when the delay ends, so OnClose depends on life; the loading
            // screen is hidden either way.
            reward_kit::AfterRealSeconds(kAfterUploadSeconds, [this, life] {
                if (!life.expired()) OnClose();
                ShowLoading(false);
            });
        });
}

void ChooseProgressPanel::OnChooseSavedProgress() {
    // The current record is kept first: without that file there would be no way back.
    if (!progress_backup::Keep(dm()->GD)) {
        // Nothing has changed yet: the buttons still work, and closing now still counts as no
        // choice.
        nu()->ShowNotice(Language::GetFormat(kBackupFailedKey, kBackupFailed));
        return;
    }
    ChoosedProgress = true;
    SetButtons(false);
    ApplySavedProgress(FUD);
    ReloadScene();
}

// Some values go through DataManager's setters and the rest are written straight into the record,
// so the closing save has to come after both.
void ChooseProgressPanel::ApplySavedProgress(const CloudUserData& fud) {
    DataManager* data = dm();
    data->SetGem(fud.Gem);
    data->SetGold(fud.Gold);
    data->SetCurrentStage(fud.Stage);
    data->SetBoostAngry(fud.Angry);
    data->SetBoostFastGen(fud.FastGen);
    data->SetBoostDoubleRich(fud.DoubleRich);
    data->SetBoostAutoMerge(fud.AutoMerge);
    data->SetHighestPlantLevel(fud.HighestPlantLevel);
    GameData& record = data->GD;
    record.PermRemoveAds = fud.RemoveAds;
    record.BoughtStarterBoost = fud.BoughtStarterBoost;
    record.SaleStarterBoost = fud.StarterBoostSale;
    record.GridPlant = fud.GridPlant;
    record.SlotUnlockedCount = fud.SlotUnlock;
    record.LoginRewardDay7 = fud.LoginRewardDay7;
    record.LoginRewardDay30 = fud.LoginRewardDay30;
    record.TotalInApp = fud.TotalInApp;
    record.Achievement = fud.Achievement;
    data->Save(false);
    if (RecordHost* host = ServiceRegistry::Current().Find<RecordHost>()) host->HideBanner();
    eng::Log("The saved progress was taken from the cloud");
}

void ChooseProgressPanel::ReloadScene() {
    CloudDataManager::Instance()->ReloadActiveScene();
}

bool ChooseProgressPanel::CanUndoSavedProgress() {
    return progress_backup::Exists();
}

bool ChooseProgressPanel::UndoSavedProgress() {
    std::optional<GameData> kept = progress_backup::Take();
    // With no kept record the current one stays untouched and the scene is not reloaded.
    if (!kept) return false;
    dm()->GD = std::move(*kept);
    dm()->Save(false);
    eng::Log("The progress from before the cloud copy is back");
    ReloadScene();
    return true;
}

void ChooseProgressPanel::SetButtons(bool interactable) {
    for (ScaleButton* button : {BtnCurrentProgress, BtnSavedProgress})
        if (button) button->interactable(interactable);
}

}  // namespace sproutwar

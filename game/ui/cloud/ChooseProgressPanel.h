#pragma once

#include "game/online/CloudUserData.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// The choice after sign-in when the cloud already holds a copy: the current progress and the
// saved one side by side. Keeping the current one overwrites the cloud copy; taking the saved
// one overwrites the local record (which is kept first, so the choice can be undone once
// from the settings) and reloads the game. Closing without a choice signs out.
class ChooseProgressPanel : public PanelUIController {
  public:
    static constexpr float kAfterUploadSeconds = 0.5f;  // real time
    static constexpr const char* kStageKey = "TXT_CLOUD_STAGE";
    static constexpr const char* kStage = "Chapter {1} - Stage {0}";
    static constexpr const char* kPlantLevelKey = "TXT_CLOUD_PLANT_LEVEL";
    static constexpr const char* kPlantLevel = "Plant level {0}";
    static constexpr const char* kRemovedAdsKey = "TXT_CLOUD_REMOVED_ADS";
    static constexpr const char* kRemovedAds = "Removed Ads";
    static constexpr const char* kNotRemovedAdsKey = "TXT_CLOUD_NOT_REMOVED_ADS";
    static constexpr const char* kNotRemovedAds = "Not yet remove Ads";
    static constexpr const char* kBackupFailedKey = "NOTI_CLOUD_BACKUP_FAILED";
    static constexpr const char* kBackupFailed =
        "Could not keep your current progress, so nothing was changed";

    // One side of the choice.
    struct Side {
        eng::Image* ImgPlant = nullptr;
        eng::Text* TxtGem = nullptr;
        eng::Text* TxtGold = nullptr;
        eng::Text* TxtStage = nullptr;
        eng::Text* TxtPlantLevel = nullptr;
        eng::Text* TxtRemoveAds = nullptr;
        eng::Text* TxtAngry = nullptr;
        eng::Text* TxtFastGen = nullptr;
        eng::Text* TxtDoubleRich = nullptr;
        eng::Text* TxtAutoMerge = nullptr;
    };

    Side Current;
    Side Saved;
    CloudUserData FUD;
    ScaleButton* BtnCurrentProgress = nullptr;
    ScaleButton* BtnSavedProgress = nullptr;
    bool ChoosedProgress = false;

    static ChooseProgressPanel* Create(eng::Node& parent);

    void SetupData(const CloudUserData& fud);
    void OnChooseCurrentProgress();
    void OnChooseSavedProgress();

    // The settings panel's undo: the record kept before the saved progress was taken comes
    // back, once; false when there is none to bring back.
    static bool UndoSavedProgress();
    static bool CanUndoSavedProgress();

  private:
    void Fill(Side& side, const CloudUserData& data);
    void SetButtons(bool interactable);
    static void ApplySavedProgress(const CloudUserData& fud);
    static void ReloadScene();
};

}  // namespace sproutwar

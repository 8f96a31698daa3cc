#pragma once

#include <optional>
#include <string>

#include "game/garden/GoldenPotReward.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class PlantController;
class ScaleButton;

// The golden pot's reward, opened by tapping the pot (the game pauses, so its clock waits):
// the free plant of the automatic-drop level, or the plant of the video level for a video
// (once per level) or gems. The claim rules are the garden's (GoldenPotReward); the panel
// pays one of its offers at most once.
class GoldenPlantPanel : public PanelUIController {
  public:
    static constexpr const char* kSource = "GoldenPlant";
    static constexpr const char* kLevelKey = "TXT_PLANT_LEVEL";

    eng::Image* SkePlant1 = nullptr;
    eng::Text* TxtLevel1 = nullptr;
    eng::Text* TxtDmg1 = nullptr;
    eng::Text* TxtFirerate1 = nullptr;
    eng::Image* SkePlant2 = nullptr;
    eng::Text* TxtLevel2 = nullptr;
    eng::Text* TxtDmg2 = nullptr;
    eng::Text* TxtFirerate2 = nullptr;
    eng::Text* TxtGemPrice = nullptr;
    ScaleButton* TfBtnGem = nullptr;
    eng::Node* GOBtnWatch = nullptr;
    float StartPosBtnGem = 0.0f;
    PlantController* Plant = nullptr;
    int AutoLevel = 0;
    int VideoLevel = 0;
    int GemPrice = 0;
    ScaleButton* BtnClaim = nullptr;
    ScaleButton* BtnWatch = nullptr;

    // Builds the panel's layout, closed, under `parent`.
    static GoldenPlantPanel* Create(eng::Node& parent);

    // Opens with the offers for the golden pot `plant`.
    void SetupData(PlantController& plant);
    void OnClaim();
    void OnWatch();
    void OnBuyGem();
    // Closes; with `discard` the pot goes too, without it the pot stays and its clock runs on.
    void OnCloseGoldenPanel(bool discard);

  private:
    void ShowOffer(int level, eng::Image* picture, eng::Text* levelText, eng::Text* damage,
                   eng::Text* firerate);
    void SetButtons(bool interactable);
    void Done();
    static std::string StageTag();

    std::optional<GoldenPotReward> reward_;
    bool videoShowing_ = false;
};

}  // namespace sproutwar

#pragma once

#include <string>

#include "game/config/Language.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/SupportMail.h"

namespace eng {
class Text;
}

namespace sproutwar {

class ScaleButton;
class ToggleButton;

// The settings popup: the sound, music and vibration switches, the language (English or
// Vietnamese), the version line, a contact link that opens a mail to support with the
// version and device filled in, the way into the cloud save and the gift-code panel.
class SettingPanel : public PanelUIController {
  public:
    // Where the save-progress button stands while the undo button shows at its right.
    static constexpr float kPairX = -1.9f;

    ToggleButton* TBSFX = nullptr;
    ToggleButton* TBBGM = nullptr;
    ToggleButton* TBVIB = nullptr;
    eng::Text* TxtVer = nullptr;
    eng::Text* TxtDeviceID = nullptr;
    ScaleButton* BtnEnglish = nullptr;
    ScaleButton* BtnVietnamese = nullptr;
    ScaleButton* GOBtnSaveProgress = nullptr;
    // Shown while the record from before a saved progress was taken can come back.
    ScaleButton* BtnUndoProgress = nullptr;
    ScaleButton* BtnGiftcode = nullptr;
    SupportMail Mail;

    // Builds the panel's layout, closed, under `parent`.
    static SettingPanel* Create(eng::Node& parent);

    // Opens as every popup does (pausing the game) and shows the player's switches.
    void OnOpen() override;
    void OnContact();
    void OnChooseLanguage(Languages language);
    void OnUndoProgress();

  private:
    void ShowLanguageChoice();
};

}  // namespace sproutwar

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
// Vietnamese), the version line and a contact link that opens a mail to support with the
// version and device filled in.
class SettingPanel : public PanelUIController {
  public:
    ToggleButton* TBSFX = nullptr;
    ToggleButton* TBBGM = nullptr;
    ToggleButton* TBVIB = nullptr;
    eng::Text* TxtVer = nullptr;
    eng::Text* TxtDeviceID = nullptr;
    ScaleButton* BtnEnglish = nullptr;
    ScaleButton* BtnVietnamese = nullptr;
    SupportMail Mail;

    // Builds the panel's layout, closed, under `parent`.
    static SettingPanel* Create(eng::Node& parent);

    // Opens as every popup does (pausing the game) and shows the player's switches.
    void OnOpen() override;
    void OnContact();
    void OnChooseLanguage(Languages language);

  private:
    void ShowLanguageChoice();
};

}  // namespace sproutwar

/*
 * Fills the settings popup from the player's record on opening and carries out its choices. The
 * switches are only shown here; ToggleButton writes them back. The language highlight is read from
 * the language state, so each change must be made before ShowLanguageChoice runs.
 */
#include "game/ui/SettingPanel.h"

#include <utility>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/tools/GameContext.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/ToggleButton.h"
#include "game/ui/cloud/ChooseProgressPanel.h"
#include "platform/DeviceInfo.h"

namespace sproutwar {

namespace {

constexpr eng::Color kChosenLanguage{255, 214, 90, 255};
constexpr eng::Color kOtherLanguage{190, 190, 190, 255};

const plat::DeviceInfo* Device() {
    return GameContext::Get().device;
}

}  // namespace

void SettingPanel::OnOpen() {
    PanelUIController::OnOpen();
    const GameData& data = dm()->GD;
    // OnToggleIdle puts a switch in its place without writing the record or touching the sound, so
    // opening the panel changes no setting.
    if (TBSFX) TBSFX->OnToggleIdle(data.SFXOn);
    if (TBBGM) TBBGM->OnToggleIdle(data.BGMOn);
    if (TBVIB) TBVIB->OnToggleIdle(data.VIBOn);
    if (TxtVer) TxtVer->text = "Ver " + (Device() ? Device()->AppVersion() : std::string());
    if (TxtDeviceID) TxtDeviceID->text.clear();
    ShowLanguageChoice();
    // The save-progress button sits in the middle unless the undo stands beside it.
    const bool canUndo = ChooseProgressPanel::CanUndoSavedProgress();
    if (BtnUndoProgress) BtnUndoProgress->node()->SetActive(canUndo);
    // With an undo the button moves to -1.9 to leave room at its right; without one it returns to
    // 0, which matters when the panel opens again after an undo.
    if (GOBtnSaveProgress) GOBtnSaveProgress->node()->localPosition.x = canUndo ? kPairX : 0.0f;
}

void SettingPanel::OnUndoProgress() {
    // The panel stays open when nothing was restored.
    if (ChooseProgressPanel::UndoSavedProgress()) OnClose();
}

void SettingPanel::OnContact() {
    Mail.Send();
    OnClose();
}

void SettingPanel::OnChooseLanguage(Languages language) {
    // Applied first, then stored for later starts; the highlight reads the applied language and so
    // comes last.
    Language::ChangeLanguage(language);
    Language::SaveChoice(language);
    ShowLanguageChoice();
}

void SettingPanel::ShowLanguageChoice() {
    // Two buttons, one test: any language other than English lights the Vietnamese button.
    bool english = Language::State().CurrentLanguage == Languages::en;
    for (auto [button, chosen] : {std::pair{BtnEnglish, english}, {BtnVietnamese, !english}}) {
        if (!button) continue;
        if (auto* image = button->node()->GetComponent<eng::Image>()) {
            image->color = chosen ? kChosenLanguage : kOtherLanguage;
        }
    }
}

}  // namespace sproutwar

#include "game/ui/KeyShortcuts.h"

#include "engine/Node.h"
#include "game/core/DataManager.h"
#include "game/core/SoundController.h"
#include "game/tools/ServiceRegistry.h"
#include "game/ui/HudTutorial.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/SettingPanel.h"
#include "game/ui/ToggleButton.h"
#include "game/ui/UIController.h"

namespace sproutwar {

void KeyShortcuts::OnKeyDown(eng::Key key) {
    switch (key) {
        case eng::Key::Escape:
            OnEscape();
            break;
        case eng::Key::M:
            OnToggleSound();
            break;
        default:  // the editing keys belong to text fields
            break;
    }
}

void KeyShortcuts::OnEscape() {
    // A tutorial step may stand on the panel on top: closing it would leave the step pointing
    // at nothing.
    const HudTutorial* tutorial = ServiceRegistry::Current().Find<HudTutorial>();
    if (tutorial && tutorial->ContentShowing()) return;
    UIController& ui = *uic();
    // Panels opened later sit on top of earlier ones.
    if (PanelUIController* top = ui.Panels().Topmost()) {
        top->OnClose();
        return;
    }
    ScaleButton* button = ui.BtnSetting;
    if (!ui.SettingPanel || !button || !button->node()->ActiveInHierarchy() ||
        !button->interactable())
        return;
    ui.SettingPanel->OnOpen();
}

void KeyShortcuts::OnToggleSound() {
    GameData& record = dm()->GD;
    const bool on = !record.SFXOn && !record.BGMOn;
    record.SFXOn = on;
    record.BGMOn = on;
    sc()->MuteSound(!on);
    sc()->MuteBGM(!on);
    // The switches of an open settings panel follow the key.
    sproutwar::SettingPanel* panel = uic()->SettingPanel;
    if (!panel || !panel->IsOpen) return;
    if (panel->TBSFX) panel->TBSFX->OnToggleIdle(on);
    if (panel->TBBGM) panel->TBBGM->OnToggleIdle(on);
}

}  // namespace sproutwar

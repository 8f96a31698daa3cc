/*
 * Carries out the booster tutorials' requests on the HUD's panels. Panel maps the booster to the
 * HUD's pointer on each call, so no panel pointer is kept here that could outlast the HUD. When
 * the HUD has no such panel, opening and pressing do nothing.
 */
#include "game/tutorial/HudBoosterTutorialPanels.h"

#include "engine/Node.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/boosters/AngryPanel.h"
#include "game/ui/boosters/AutoMergePanel.h"
#include "game/ui/boosters/DoubleRichPanel.h"
#include "game/ui/boosters/FastGenPanel.h"
#include "game/ui/boosters/SlowDownPanel.h"

namespace sproutwar {

BoosterPanel* HudBoosterTutorialPanels::Panel(TutorialBooster booster) {
    UIController* hud = BehaviourCore::uic();
    switch (booster) {
        case TutorialBooster::Angry:
            return hud->AngryPanel;
        case TutorialBooster::FastGen:
            return hud->FastGenPanel;
        case TutorialBooster::DoubleRich:
            return hud->DoubleRichPanel;
        case TutorialBooster::AutoMerge:
            return hud->AutoMergePanel;
        case TutorialBooster::SlowDown:
            return hud->SlowDownPanel;
    }
    // Reached only by a value outside the listed cases; the callers treat it like an unset panel.
    return nullptr;
}

void HudBoosterTutorialPanels::OpenFree(TutorialBooster booster) {
    if (BoosterPanel* panel = Panel(booster)) panel->OnOpen(true);
}

eng::Node* HudBoosterTutorialPanels::FreeControl(TutorialBooster booster) {
    BoosterPanel* panel = Panel(booster);
    // The control is given only while the panel is open, so OpenFree has to come first.
    return panel && panel->IsOpen && panel->BtnUseFree ? panel->BtnUseFree->node() : nullptr;
}

// The free use closes the panel, which lets game time run again.
void HudBoosterTutorialPanels::PressFree(TutorialBooster booster) {
    if (BoosterPanel* panel = Panel(booster)) panel->OnBuyFree();
}

}  // namespace sproutwar

/*
 * Keeps a list of panels it does not own and reads their IsOpen flags afresh at each question, so
 * it needs no word of a panel closing. Forget must come before a panel is destroyed, since later
 * walks of the list would follow the dead pointer.
 */
#include "game/ui/HudPanelStack.h"

#include <algorithm>

#include "game/ui/PanelUIController.h"

namespace sproutwar {

std::vector<PanelUIController*> HudPanelStack::Open(PanelUIController* panel) {
    if (std::find(panels_.begin(), panels_.end(), panel) == panels_.end()) panels_.push_back(panel);
    std::vector<PanelUIController*> others;
    for (PanelUIController* other : panels_)
        if (other != panel && other->IsOpen) others.push_back(other);
    // If A opens alone it becomes last_; B opened over it finds A in others and leaves last_ at A.
    if (others.empty()) last_ = panel;
    return others;
}

void HudPanelStack::Forget(const PanelUIController* panel) {
    std::erase(panels_, panel);
    if (last_ == panel) last_ = nullptr;
}

bool HudPanelStack::AnyOpen() const {
    return std::any_of(panels_.begin(), panels_.end(),
                       [](const PanelUIController* panel) { return panel->IsOpen; });
}

PanelUIController* HudPanelStack::Topmost() const {
    for (auto it = panels_.rbegin(); it != panels_.rend(); ++it)
        if ((*it)->IsOpen) return *it;
    return nullptr;
}

std::vector<const PanelUIController*> HudPanelStack::OpenPanels() const {
    std::vector<const PanelUIController*> open;
    for (const PanelUIController* panel : panels_)
        if (panel->IsOpen) open.push_back(panel);
    return open;
}

}  // namespace sproutwar

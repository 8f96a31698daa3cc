#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class RemoveAdsPanel;
class StoreSheet;
class UIController;
class ValueGemPanel;
class ValueGemRemoveAdsPanel;
class ValueGemsPaidUser;

// The purchase panels of the HUD and the simulated store's sheet, built once and re-used.
struct StorePanels {
    ValueGemPanel* ValueGem = nullptr;
    ValueGemsPaidUser* ValueGemsPaid = nullptr;
    ValueGemRemoveAdsPanel* ValueGemRemoveAds = nullptr;
    RemoveAdsPanel* RemoveAds = nullptr;
    StoreSheet* Sheet = nullptr;
};

// Builds them, closed, under the HUD root `hud`, with the processor of purchases delivered
// at start-up, and hands them to `ui`.
void BuildStorePanels(eng::Node& hud, UIController& ui);

}  // namespace sproutwar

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

// The store service, under the HUD root `hud`: first, since every purchase button asks it
// for its price.
void BuildStoreService(eng::Node& hud);
// Builds the panels, closed, under `hud`, with the processor of purchases delivered at
// start-up, and hands them to `ui`.
void BuildStorePanels(eng::Node& hud, UIController& ui);

}  // namespace sproutwar

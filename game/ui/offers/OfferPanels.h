#pragma once

namespace eng {
class Node;
}

namespace sproutwar {

class BPGSController;
class BoosterPartyPanel;
class GemStormPanel;
class StarterBoostPanel;
class UIController;
class ValueBoostPanel;
class XmasSalePanel;

// The purchase offer panels of the HUD and the booster party / gem storm button, built
// once and re-used.
struct OfferPanels {
    StarterBoostPanel* StarterBoost = nullptr;
    ValueBoostPanel* ValueBoost = nullptr;
    BoosterPartyPanel* BoosterParty = nullptr;
    GemStormPanel* GemStorm = nullptr;
    XmasSalePanel* XmasSale = nullptr;
    BPGSController* BPGS = nullptr;
};

// Builds the offer panels, closed, and the offer button under the HUD root `hud`, hands them
// to `ui`, and offers them to the record and the battlefield.
void BuildOfferPanels(eng::Node& hud, UIController& ui);

namespace offer_panels {

// The seasonal sale by the game's own date: inside its window with a pack left.
bool SeasonalSaleOn();
// The starter boost offer again: the seasonal sale while it runs, else the starter boost.
void OpenStarterBoostOrSeasonalSale();

}  // namespace offer_panels

}  // namespace sproutwar

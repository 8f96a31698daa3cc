/*
 * Picks the visible combo packs from one flag in the record, read at each opening, so a purchase
 * that sets it changes the cards from the next opening on.
 */
#include "game/ui/offers/ValueBoostPanel.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/core/DataManager.h"

namespace sproutwar {

void ValueBoostPanel::OnOpen() {
    PanelUIController::OnOpen();
    const bool boughtHigher = dm()->GD.ValueBoostBoughtHigher;
    // The medium pack, Items[1], is left alone because it shows in both states.
    if (Items[0].node) Items[0].node->SetActive(!boughtHigher);
    if (Items[2].node) Items[2].node->SetActive(boughtHigher);
    if (GOMostPopular1) GOMostPopular1->SetActive(!boughtHigher);
    if (GOMostPopular2) GOMostPopular2->SetActive(boughtHigher);
}

void ValueBoostPanel::OnPurchaseExtra(const std::string& product) {
    if (product == offer_rules::ComboProduct(2)) dm()->GD.ValueBoostBoughtHigher = true;
}

void ValueBoostPanel::OnCompletePurchase(const std::string& product) {
    eng::Log("Value boost pack bought: " + product);
    if (IsOpen) OnClose();
}

}  // namespace sproutwar

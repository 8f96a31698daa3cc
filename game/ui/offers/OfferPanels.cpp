/*
 * Builds the HUD's purchase offers once, keeps their pointers in the UI controller's Offers and
 * registers a component through which other code opens them as an OfferHost. Reopening the starter
 * boost goes through one shared choice between the seasonal sale and the starter boost. The
 * openers here check the panel pointer first, so a panel that was not built is passed over.
 */
#include "game/ui/offers/OfferPanels.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/OfferHost.h"
#include "game/monetisation/OfferRules.h"
#include "game/tools/ServiceRegistry.h"
#include "game/ui/HudWidgets.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/offers/BPGSController.h"
#include "game/ui/offers/BoosterPartyPanel.h"
#include "game/ui/offers/GemStormPanel.h"
#include "game/ui/offers/OfferPanelKit.h"
#include "game/ui/offers/StarterBoostPanel.h"
#include "game/ui/offers/ValueBoostPanel.h"
#include "game/ui/offers/XmasSalePanel.h"

namespace sproutwar {

namespace {

// Below the starter-boost button and its countdown in the HUD's right column.
constexpr eng::Vec2 kBPGSButtonPosition{4.7f, 5.5f};
constexpr eng::Vec2 kBPGSButtonSize{1.15f, 1.15f};
constexpr int kPurpleBack = 3;

// The offer panels as the record and the battlefield reach them.
class OfferWiring : public BehaviourCore, public OfferHost {
  public:
    void Awake() override { ServiceRegistry::Current().Provide<OfferHost>(this, node()->Life()); }

    // The network and tutorial checks hold back the panel alone. The HUD's starter button is
    // refreshed either way, so it follows the record even when nothing opens.
    void ReopenStarterBoostOffer() override {
        if (offer_kit::NetworkAvailable() && !offer_kit::TutorialShowing())
            offer_panels::OpenStarterBoostOrSeasonalSale();
        uic()->CheckStarterBoost();
    }

    void OpenStarterBoostPanel() override {
        if (StarterBoostPanel* panel = uic()->Offers.StarterBoost) panel->OnOpen();
    }

    void OpenValueBoostPanel() override {
        if (ValueBoostPanel* panel = uic()->Offers.ValueBoost) panel->OnOpen();
    }
};

// One button serves both offers: the two icons share its centre, and the controller holds both
// nodes. The component is added before the button because the click callback captures its pointer.
// The labels are centred at -0.7 and -0.98, below the button's lower edge at -0.575.
BPGSController* BuildBPGSButton(eng::Node& hud) {
    eng::Node* holder = hud_widgets::AddNode(hud, "BPGSController", {0.0f, 0.0f});
    auto* controller = holder->AddComponent<BPGSController>();
    controller->btn = hud_widgets::AddButton(*holder, "BtnBPGS", "hud_button", kPurpleBack, "",
                                             kBPGSButtonPosition, kBPGSButtonSize,
                                             [controller] { controller->OnClick(); });
    eng::Node& button = *controller->btn->node();
    controller->spnBP =
        hud_widgets::AddImage(button, "spnBP", "icon_angry", {0.0f, 0.05f}, {0.8f, 0.8f})->node();
    controller->spnGS =
        hud_widgets::AddImage(button, "spnGS", "gem", {0.0f, 0.05f}, {0.75f, 0.75f})->node();
    controller->txtName =
        hud_widgets::AddLabel(button, "txtName", {-0.25f, -0.7f}, 0.2f, {1.8f, 0.3f});
    controller->txtTime =
        hud_widgets::AddLabel(button, "txtTime", {-0.25f, -0.98f}, 0.2f, {1.8f, 0.3f});
    // Hides the button node alone, not the holder that carries the controller.
    button.SetActive(false);
    return controller;
}

}  // namespace

void BuildOfferPanels(eng::Node& hud, UIController& ui) {
    OfferPanels& offers = ui.Offers;
    offers.StarterBoost = StarterBoostPanel::Create(hud);
    offers.ValueBoost = ValueBoostPanel::Create(hud);
    offers.BoosterParty = BoosterPartyPanel::Create(hud);
    offers.GemStorm = GemStormPanel::Create(hud);
    offers.XmasSale = XmasSalePanel::Create(hud);
    offers.BPGS = BuildBPGSButton(hud);
    // Added last, so the panel pointers are already stored when the wiring offers itself to other
    // code.
    hud_widgets::AddNode(hud, "OfferWiring", {0.0f, 0.0f})->AddComponent<OfferWiring>();
}

namespace offer_panels {

bool SeasonalSaleOn() {
    const GamePlayResource& resource = *BehaviourCore::gpr();
    return offer_rules::SeasonalSaleOn(BehaviourCore::dm()->GD, DataManager::NowTimestamp(),
                                       resource.XmasDateStart.SecondsSince2000(),
                                       resource.XmasDateEnd.SecondsSince2000());
}

void OpenStarterBoostOrSeasonalSale() {
    OfferPanels& offers = BehaviourCore::uic()->Offers;
    // The sale decides alone: while it is on and its panel is missing, nothing opens, and the
    // starter boost does not step in.
    if (SeasonalSaleOn()) {
        if (offers.XmasSale) offers.XmasSale->OnOpen();
    } else if (offers.StarterBoost) {
        offers.StarterBoost->OnOpen();
    }
}

}  // namespace offer_panels

}  // namespace sproutwar

#pragma once

#include <string>

#include "engine/Math.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class PanelUIController;
class ScaleButton;

// A purchase button of an offer panel: the store product it sells (switched by the panel as
// the offer changes) and its price label. A press shows the loading cover; without a network
// the notice shows and the panel closes, with one the product goes to the store's purchase
// sheet, whose completion the panel's purchase handler receives.
class OfferBuyButton : public BehaviourCore {
  public:
    static constexpr const char* kBuyKey = "TXT_OFFER_BUY";

    std::string ProductId;
    eng::Text* TxtPrice = nullptr;
    ScaleButton* Button = nullptr;
    PanelUIController* Panel = nullptr;

    // A button named `name` on `parent` for `panel`, its caption the price label.
    static OfferBuyButton* Create(eng::Node& parent, const std::string& name, eng::Vec2 position,
                                  eng::Vec2 size, int color, PanelUIController& panel);

    void SetProduct(const std::string& product);
    void SetInteractable(bool interactable);
    void OnPress();
};

}  // namespace sproutwar

#pragma once

#include <optional>
#include <string>

#include "game/tools/BehaviourCore.h"

namespace eng {
class Text;
}

namespace sproutwar {

// The simulated store's confirmation sheet as the player sees it: it rises from the bottom
// of the screen, above the game and the loading overlay, whenever the store waits for an
// answer, and names the store, the product and its price with a Buy and a Cancel button.
// It only shows what the store says and passes the answer on; the store decides the rest.
class StoreSheet : public BehaviourCore {
  public:
    static constexpr int kSortLayer = 900;  // above the loading overlay, below an advert
    static constexpr const char* kBuyButtonName = "StoreBuy";
    static constexpr const char* kCancelButtonName = "StoreCancel";
    static constexpr const char* kTitleKey = "TXT_SIMULATED_STORE";
    static constexpr const char* kNoteKey = "TXT_SIMULATED_STORE_NOTE";

    eng::Node* Sheet = nullptr;
    eng::Text* TxtProduct = nullptr;
    eng::Text* TxtPrice = nullptr;

    // Builds the sheet, hidden, under `parent`.
    static StoreSheet* Create(eng::Node& parent);

    void Update() override;

  private:
    void Show(const std::optional<std::string>& productId);

    std::optional<std::string> shown_;
};

}  // namespace sproutwar

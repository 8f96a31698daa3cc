#pragma once

#include "engine/Routine.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;
class UIController;

// The quick-buy button at the bottom of the HUD: it offers the highest plant the player may
// buy (or the quick-buy level while none is), shows its picture and price, and buys it into
// the first free slot. A refresh waits a moment of real time so that a burst of record
// changes redraws it once. Owned by the HUD; the HUD builder gives it its widgets.
class HudQuickBuy {
  public:
    struct Widgets {
        ScaleButton* button = nullptr;
        eng::Image* plant = nullptr;
        eng::Text* cost = nullptr;
        eng::Text* level = nullptr;
        eng::Node* tapHand = nullptr;  // the hint that asks for a tap, hidden by any press
    };

    static constexpr double kRefreshSeconds = 0.05;

    explicit HudQuickBuy(UIController& hud) : hud_(hud) {}

    void Attach(const Widgets& widgets) { widgets_ = widgets; }

    // Redraws the button after the refresh delay (again from the start when one is waiting).
    void ScheduleRefresh();
    // Buys the offered plant when the gold suffices, or tells of a full garden.
    void Buy();
    // A tap on the button while it is disabled: with too little gold and a free slot, offers
    // a way to earn some.
    void OnDisabledTap();
    void ShowTapHand();
    void HideTapHand();

    int OfferedLevel() const { return level_; }
    double OfferedPrice() const { return price_; }
    ScaleButton* Button() const { return widgets_.button; }
    eng::Text* CostLabel() const { return widgets_.cost; }

  private:
    eng::Routine IRefresh();
    void Refresh();
    static double QuickBuyPlantCost();
    static double HighestPlantCost();

    UIController& hud_;
    Widgets widgets_;
    int level_ = 0;
    double price_ = 0.0;
    eng::RoutineHandle refresh_;
};

}  // namespace sproutwar

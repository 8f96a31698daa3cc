#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Routine.h"

namespace eng {
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class UIController;

// One currency counter at the top of the HUD (gold or gems). The amount it shows lags the
// record while the coins of a credit fly in from where it was earned, each coin adding its
// share as it lands; a spend shows at once; two seconds of real time after any change the
// label shows the record's amount, whatever became of the coins. Owned by the HUD, which
// hands it the record's changes; the HUD builder gives it its label and icon.
class HudCounter {
  public:
    struct Spec {
        std::string icon;                           // the flying coin's picture
        std::function<double()> recordAmount;       // the amount in the record now
        std::function<std::string(double)> format;  // the label's text for an amount
        bool wholeSteps = false;                    // each coin adds a whole number
    };

    static constexpr int kSortOrder = 190;
    static constexpr float kFlightSpeed = 1.5f;
    static constexpr double kSettleSeconds = 2.0;
    static constexpr int kVibrationMs = 20;

    HudCounter(UIController& hud, Spec spec) : hud_(hud), spec_(std::move(spec)) {}

    void Attach(eng::Text* label, eng::Node* icon);
    // Where the coins of the next rise come from, and whether they fly and buzz (the origin
    // of a credit, told just before the record changes).
    void ExpectCoinsFrom(eng::Vec2 from, bool show);
    // Shows `amount` at once, with no coins (the start of the HUD).
    void ShowNow(double amount);
    // The record's amount has changed.
    void OnRecordChange();

    double Shown() const { return shown_; }
    const eng::Text* Label() const { return label_; }
    eng::Node* Icon() const { return icon_; }

  private:
    eng::Routine ISettle();
    void ShowText(double amount);

    UIController& hud_;
    Spec spec_;
    eng::Text* label_ = nullptr;
    eng::Node* icon_ = nullptr;
    double shown_ = 0.0;
    eng::Vec2 coinsFrom_;
    bool showCoins_ = true;
};

}  // namespace sproutwar

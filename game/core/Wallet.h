#pragma once

#include "engine/Math.h"

namespace sproutwar {

class DataManager;

enum class Currency { Gold, Gem };

// Why money came in, for the listeners.
enum class MoneyReason {
    ZombieKilled,
    StageFinishedEarly,
    OfflineReward,
    HudCredit,
    StageWon,
    StageLost,
    ChapterMilestone,
    // A settlement panel's reward that the game ended before paying.
    UnclaimedReward,
    // The contents of a store purchase.
    Purchase,
};

// Where a credit shows on screen: with `show` the counter's coins fly from `from` (and the
// device buzzes as they land); with `spawn` a coin sound and a floating amount at `textAt`
// go with it.
struct CoinOrigin {
    eng::Vec2 from;
    bool show = false;
    bool spawn = false;
    eng::Vec2 textAt;
};

// One credit: how much of what, why, and where it shows.
struct MoneyMove {
    Currency currency = Currency::Gold;
    double amount = 0.0;
    MoneyReason reason = MoneyReason::HudCredit;
    CoinOrigin origin;
};

// Told of every credit: once just before the record changes, so the counter knows where the
// coins come from when the record's change callback asks it to count, and once after, for
// the sound and the floating amount. The HUD implements it; the wallet finds it in the
// service registry, and without one the money still moves.
class WalletListener {
  public:
    virtual void OnCreditComing(const MoneyMove& credit) = 0;
    virtual void OnCredited(const MoneyMove& credit) = 0;

  protected:
    ~WalletListener() = default;
};

// The player's gold and gems as money: every credit and debit goes through here with its
// reason, so that a battle, a panel or the offline reward never needs the HUD to pay. The
// amounts live in the record; its change callbacks and save points stay what they are.
class Wallet {
  public:
    explicit Wallet(DataManager& record) : record_(record) {}

    void Credit(const MoneyMove& credit);
    // Takes `amount` when the player has it; a refused debit leaves no trace.
    bool Debit(Currency currency, double amount);

  private:
    double Balance(Currency currency) const;
    void SetBalance(Currency currency, double value);

    DataManager& record_;
};

}  // namespace sproutwar

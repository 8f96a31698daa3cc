/*
 * Changes gold and gems by reading the balance from the record and writing the new one back. A
 * credit is announced to the listener before and after that write, while a debit is silent.
 */
#include "game/core/Wallet.h"

#include "game/core/DataManager.h"
#include "game/tools/ServiceRegistry.h"

namespace sproutwar {

void Wallet::Credit(const MoneyMove& credit) {
    WalletListener* listener = ServiceRegistry::Current().Find<WalletListener>();
    if (listener) listener->OnCreditComing(credit);
    SetBalance(credit.currency, Balance(credit.currency) + credit.amount);
    // The record's change callbacks may have replaced the listener; ask again.
    listener = ServiceRegistry::Current().Find<WalletListener>();
    if (listener) listener->OnCredited(credit);
}

bool Wallet::Debit(Currency currency, double amount) {
    // An exact balance is enough: 50 pays a price of 50 and leaves 0.
    if (Balance(currency) < amount) return false;
    SetBalance(currency, Balance(currency) - amount);
    return true;
}

double Wallet::Balance(Currency currency) const {
    return currency == Currency::Gold ? record_.Gold() : record_.Gem();
}

// Gems are cut to a whole number, so 12.7 becomes 12.
void Wallet::SetBalance(Currency currency, double value) {
    if (currency == Currency::Gold)
        record_.SetGold(value);
    else
        record_.SetGem(static_cast<int>(value));
}

}  // namespace sproutwar

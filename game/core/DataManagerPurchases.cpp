// The player record's side of store purchases: the accumulated purchase value and the
// transactions already granted.
#include <algorithm>
#include <cmath>

#include "game/core/DataManager.h"

namespace sproutwar {

void DataManager::SetTotalInApp(float value) {
    GD.TotalInApp = std::isfinite(value) ? std::max(value, 0.0f) : GD.TotalInApp;
    OnInAppPurchase.Invoke();
}

bool DataManager::PurchaseGranted(const std::string& transactionId) const {
    const std::vector<std::string>& granted = GD.GrantedPurchases;
    return std::find(granted.begin(), granted.end(), transactionId) != granted.end();
}

// The oldest notes go first: by then the purchase ledger has long noted their grants.
void DataManager::NotePurchaseGranted(const std::string& transactionId) {
    if (PurchaseGranted(transactionId)) return;
    std::vector<std::string>& granted = GD.GrantedPurchases;
    granted.push_back(transactionId);
    if (granted.size() > kGrantedPurchasesKept)
        granted.erase(granted.begin(), granted.end() - kGrantedPurchasesKept);
}

}  // namespace sproutwar

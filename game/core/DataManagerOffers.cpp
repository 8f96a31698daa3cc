// DataManager's offer properties: the starter boost loss counter, the daily booster party /
// gem storm draw and the seasonal packs.
#include <random>

#include "game/core/DataManager.h"
#include "game/core/OfferHost.h"
#include "game/tools/GameContext.h"
#include "game/tools/ServiceRegistry.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

// With the offer allowed to show, the count only cycles; a hidden offer comes back at the
// lower mark.
constexpr int kLossCycleMark = 4;
constexpr int kReopenMark = 2;
constexpr double kBoosterPartySeconds = 86400.0;
constexpr double kGemStormSeconds = 3600.0;

}  // namespace

void DataManager::SetCountLoseStarterBoost(int value) {
    if (GD.BoughtStarterBoost) return;
    GD.CountLoseStarterBoost = value;
    if (GD.CanShowStarterBoost) {
        if (value == kLossCycleMark) GD.CountLoseStarterBoost = 0;
        return;
    }
    if (value != kReopenMark) return;
    GD.CanShowStarterBoost = true;
    GD.CountLoseStarterBoost = 0;
    if (OfferHost* host = ServiceRegistry::Current().Find<OfferHost>())
        host->ReopenStarterBoostOffer();
}

void DataManager::GenerateBPGS() {
    std::mt19937* random = GameContext::Get().random;
    const int draw = random ? std::uniform_int_distribution<int>(0, 1)(*random) : 0;
    GD.BPGSShowBP = draw == 0;
    GD.BPGSTimestamp = NowTimestamp() + (GD.BPGSShowBP ? kBoosterPartySeconds : kGemStormSeconds);
}

bool DataManager::CanShowBPGS() const {
    const plat::Settings* settings = GameContext::Get().settings;
    return settings && settings->GetInt(kBPGSTestingKey, 0) == 1;
}

bool DataManager::BoughtAllXmasPack() const {
    return GD.XmasPack1 && GD.XmasPack2 && GD.XmasPack3;
}

}  // namespace sproutwar

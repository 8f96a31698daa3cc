#pragma once

#include <array>
#include <string>

#include "engine/Math.h"

namespace sproutwar {

// What every store product gives, the one rule that both the purchase buttons and the
// delivery of purchases that arrive without a button follow: the gems (through the HUD's gem
// counter), the booster charges, the flags, the purchase value and the last gem pack, and the
// "Purchase" telemetry. It changes the record only; saving and the exactly-once bookkeeping
// belong to purchase_delivery.
namespace purchase_grant {

inline constexpr const char* kGemPrefix = "com.orvonix.sproutwar.gem";
inline constexpr const char* kGemStormPrefix = "com.orvonix.sproutwar.gemstorm";
inline constexpr const char* kComboPrefix = "com.orvonix.sproutwar.combo";
inline constexpr const char* kChristmasPrefix = "com.orvonix.sproutwar.christmas";
inline constexpr const char* kBoosterPartyPrefix = "com.orvonix.sproutwar.boosterparty";
inline constexpr const char* kStarterBoost = "com.orvonix.sproutwar.starterboost";
inline constexpr const char* kStarterBoostSale = "com.orvonix.sproutwar.starterboost.sale";
inline constexpr const char* kRemoveAds = "com.orvonix.sproutwar.removead";
inline constexpr const char* kGoldenSeed = "com.orvonix.sproutwar.goldenseed";
inline constexpr const char* kSuperLuckySpin = "com.orvonix.sproutwar.superluckyspin";
inline constexpr const char* kBoosterPartyTitle = "Booster Party Reward";
inline constexpr const char* kPurchaseEvent = "Purchase";

inline constexpr std::array<int, 6> kGemPackGems{60, 180, 420, 960, 2550, 5700};
inline constexpr std::array<int, 6> kGemPackValue{1, 5, 10, 20, 50, 100};
inline constexpr std::array<const char*, 6> kGemPackEvents{"BuyTinyGemBundle",  "BuySmallGemBundle",
                                                           "BuyLargeGemBundle", "BuyGiantGemBundle",
                                                           "BuySuperGemBundle", "BuyMegaGemBundle"};
inline constexpr std::array<int, 4> kBoosterPartyGems{35, 190, 440, 1000};
inline constexpr std::array<int, 4> kGemStormGems{60, 360, 840, 1920};
inline constexpr int kStarterBoostValue = 4;
inline constexpr int kStarterBoostSaleValue = 3;

// Booster charges and gems of a pack.
struct PackContents {
    int gem = 0;
    int angry = 0;
    int fastGen = 0;
    int doubleRich = 0;
    int autoMerge = 0;
    int slowDown = 0;
};
PackContents ComboContents(int typePack);
PackContents ChristmasContents(int typePack);
PackContents StarterBoostContents();

// The ids formed from a pack number.
std::string GemPackId(int typePack);
std::string GemStormId(int typePack);
std::string BoosterPartyId(int typePack);

// Grants the product with this exact id; false (and nothing changes) for an id the game does
// not sell. A spin purchase delivered without its button grants nothing and is still known.
bool ProcessPurchase(const std::string& productId);

void ProcessGemPack(int typePack);
void ProcessComboPack(int typePack);
void ProcessChristmasPack(int typePack);
void ProcessStarterBoostPack();
void ProcessRemoveAdsPack();
void ProcressBoosterPartyPack(int typePack);
void ProcessGemStormPack(int typePack);
void ProcessGoldenseed();

// Ads removed for good: the HUD's remove-ads button, the remove-ads panel, the shop and the
// banner go.
void RemoveAdsForGood();
// Gems through the HUD's counter, flying in from `from`.
void AddGems(int gems, eng::Vec2 from);

}  // namespace purchase_grant

}  // namespace sproutwar

#pragma once

#include <string>

#include "game/core/GameData.h"

namespace sproutwar {

// The numbers behind the purchase offers: the store products each offer sells, the booster
// party tiers, the gem storm pack sizes, the seasonal window and the offers' clock texts.
// Plain functions of the record, so the tables can be checked on their own.
namespace offer_rules {

inline constexpr const char* kStarterBoostProduct = "com.orvonix.sproutwar.starterboost";
inline constexpr const char* kStarterBoostSaleProduct = "com.orvonix.sproutwar.starterboost.sale";
inline constexpr const char* kBoosterPartyPrefix = "com.orvonix.sproutwar.boosterparty";
inline constexpr const char* kGemStormPrefix = "com.orvonix.sproutwar.gemstorm";
inline constexpr const char* kComboPrefix = "com.orvonix.sproutwar.combo";
inline constexpr const char* kChristmasPrefix = "com.orvonix.sproutwar.christmas";
inline constexpr int kComboPackCount = 3;
inline constexpr int kXmasPackCount = 3;

// The starter boost product the buy widget sells: the sale one once the sale is on.
const char* StarterBoostProduct(bool sale);

// Booster party, by the number of packs bought so far: the tier sold (1..4), its gems and
// its charges of the player's most-used booster.
int BoosterPartyTier(int bought);
int BoosterPartyGems(int bought);
int BoosterPartyCharges(int bought);
std::string BoosterPartyProduct(int bought);

// Gem storm: the two packs sold (the smaller 1..3, the larger 2..4) by the number of larger
// packs bought, and the gems of table entry `index` (pack number − 1).
struct GemStormPacks {
    int small = 1;
    int large = 2;
};
GemStormPacks GemStormOffer(int largerBought);
int GemStormGems(int index);
std::string GemStormProduct(int pack);
// The pack number of a gem storm product id; 0 for any other id.
int GemStormPackNumber(const std::string& product);

std::string ComboProduct(int pack);
std::string ChristmasProduct(int pack);

// The seasonal sale runs from `start` (inclusive) to `end` (exclusive), game timestamps,
// while a pack is left.
bool InSeasonalWindow(double now, double start, double end);
bool SeasonalSaleOn(const GameData& record, double now, double start, double end);
bool XmasPackBought(const GameData& record, int pack);

// "MM:SS", or "HH:MM:SS" with `withHours`; a time already passed shows zeros.
std::string ClockText(double seconds, bool withHours);

}  // namespace offer_rules

}  // namespace sproutwar

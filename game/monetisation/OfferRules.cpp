/*
 * Computes what each purchase offer sells from the count of packs already bought, and builds or
 * reads the matching store product ids. The functions keep no state: counts, times and the
 * player's record come in as arguments, and counts or indexes outside the tables are clamped or
 * given a fallback.
 */
#include "game/monetisation/OfferRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace sproutwar {

namespace offer_rules {

namespace {

constexpr int kBoosterPartyTopTier = 4;
constexpr std::array<int, kBoosterPartyTopTier> kBoosterPartyGems = {35, 190, 440, 1000};
constexpr int kBoosterPartyTopCharges = 20;
constexpr std::array<int, 5> kGemStormGems = {60, 360, 840, 1920, 1920};
// What a gem storm entry outside the table pays.
constexpr int kGemStormFallbackGems = 30;
constexpr int kGemStormTopSmall = 3;
constexpr int kGemStormTopLarge = 4;

}  // namespace

const char* StarterBoostProduct(bool sale) {
    return sale ? kStarterBoostSaleProduct : kStarterBoostProduct;
}

int BoosterPartyTier(int bought) {
    // None bought sells tier 1 and three bought sells tier 4, where it stays; a negative count
    // also gives tier 1.
    return std::clamp(bought + 1, 1, kBoosterPartyTopTier);
}

int BoosterPartyGems(int bought) {
    // The tier is within 1 to 4, so the index is within 0 to 3 and needs no check.
    return kBoosterPartyGems[static_cast<size_t>(BoosterPartyTier(bought) - 1)];
}

int BoosterPartyCharges(int bought) {
    // Below the top the charges grow by five per pack: 5, 10, 15, 20 for 0 to 3 bought. From 4 on
    // they stay at 20.
    if (bought >= kBoosterPartyTopTier) return kBoosterPartyTopCharges;
    return 5 * std::max(bought, 0) + 5;
}

std::string BoosterPartyProduct(int bought) {
    return kBoosterPartyPrefix + std::to_string(BoosterPartyTier(bought));
}

GemStormPacks GemStormOffer(int largerBought) {
    const int bought = std::max(largerBought, 0);
    // The packs move up together, (1, 2), (2, 3), (3, 4), and stop at the last pair after two
    // larger packs.
    return {std::min(kGemStormTopSmall, bought + 1), std::min(kGemStormTopLarge, bought + 2)};
}

int GemStormGems(int index) {
    if (index < 0 || index >= static_cast<int>(kGemStormGems.size())) return kGemStormFallbackGems;
    return kGemStormGems[static_cast<size_t>(index)];
}

std::string GemStormProduct(int pack) {
    return kGemStormPrefix + std::to_string(pack);
}

int GemStormPackNumber(const std::string& product) {
    const std::string prefix = kGemStormPrefix;
    // The prefix alone carries no pack number, so the id must be longer than it.
    if (product.size() <= prefix.size() || product.compare(0, prefix.size(), prefix) != 0) return 0;
    int pack = 0;
    const char* first = product.data() + prefix.size();
    const char* last = product.data() + product.size();
    const auto [end, error] = std::from_chars(first, last, pack);
    // The number must fill the rest of the id: "2x" stops early and gives 0, as does one too large
    // for an int.
    return error == std::errc{} && end == last ? pack : 0;
}

std::string ComboProduct(int pack) {
    return kComboPrefix + std::to_string(pack);
}

std::string ChristmasProduct(int pack) {
    return kChristmasPrefix + std::to_string(pack);
}

bool InSeasonalWindow(double now, double start, double end) {
    return start <= now && now < end;
}

bool SeasonalSaleOn(const GameData& record, double now, double start, double end) {
    const bool allBought = record.XmasPack1 && record.XmasPack2 && record.XmasPack3;
    // The sale ends early once all three packs are bought.
    return InSeasonalWindow(now, start, end) && !allBought;
}

bool XmasPackBought(const GameData& record, int pack) {
    switch (pack) {
        case 1:
            return record.XmasPack1;
        case 2:
            return record.XmasPack2;
        case 3:
            return record.XmasPack3;
        default:
            return false;
    }
}

std::string ClockText(double seconds, bool withHours) {
    // Capped so that any double converts; no offer lasts that long.
    constexpr double kLongest = 1e9;
    // Fractions are dropped: 3725.9 s shows as 01:02:05 with hours and as 62:05 without, since
    // minutes then run past 59. NaN fails the comparison and shows zeros.
    const long total = seconds > 0.0 ? static_cast<long>(std::min(seconds, kLongest)) : 0L;
    char text[32];
    if (withHours)
        std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", total / 3600, total / 60 % 60,
                      total % 60);
    else
        std::snprintf(text, sizeof text, "%02ld:%02ld", total / 60, total % 60);
    return text;
}

}  // namespace offer_rules

}  // namespace sproutwar

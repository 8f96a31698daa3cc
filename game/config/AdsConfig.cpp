/*
 * Copies the advertising settings from JSON into AdsConfig by key, so the order of the keys in a
 * document does not matter.
 */
#include "game/config/AdsConfig.h"

namespace sproutwar {

using json_read::Read;

void ReadFields(const json_read::Json& json, AdsConfig& out) {
    Read(json, "MaxAdsShow", out.MaxAdsShow);
    Read(json, "StageChangeTimeShowPer", out.StageChangeTimeShowPer);
    // The only float among the fields; the built-in document writes it as the whole number 120.
    Read(json, "TimeShowPer", out.TimeShowPer);
    Read(json, "MaxFreeGemAds", out.MaxFreeGemAds);
    Read(json, "MinEndWave", out.MinEndWave);
    Read(json, "MaxEndWave", out.MaxEndWave);
    Read(json, "StageStartShowFull", out.StageStartShowFull);
    Read(json, "AdsShowRemoveAds", out.AdsShowRemoveAds);
    Read(json, "MinAdsGem", out.MinAdsGem);
    Read(json, "MaxAdsGem", out.MaxAdsGem);
    Read(json, "TimeShowPerFrequency", out.TimeShowPerFrequency);
}

}  // namespace sproutwar

#pragma once

#include "game/tools/JsonRead.h"

namespace sproutwar {

// Advertising balance: video limits, interstitial cool-downs and pacing, free-gem amounts.
// The field defaults are the built-in document's values, so a partial remote document keeps
// a sane pacing for the keys it leaves out.
struct AdsConfig {
    int MaxAdsShow = 20;
    int StageChangeTimeShowPer = 10;
    float TimeShowPer = 120.0f;
    int MaxFreeGemAds = 4;
    int MinEndWave = 1;
    int MaxEndWave = 2;
    int StageStartShowFull = 1;
    int AdsShowRemoveAds = 20;
    int MinAdsGem = 2;
    int MaxAdsGem = 4;
    int TimeShowPerFrequency = 60;
};

void ReadFields(const json_read::Json& json, AdsConfig& out);

}  // namespace sproutwar

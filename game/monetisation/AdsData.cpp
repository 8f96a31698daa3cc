/*
 * Keeps the ad counts per name and matches them to the settings. The caller supplies the time and
 * the rule, so nothing here reads a clock or a file. Asking whether an ad may show can itself
 * clear an old count.
 */
#include "game/monetisation/AdsData.h"

#include <algorithm>
#include <limits>

namespace sproutwar {

bool AdsData::CanShowAds(const AdsSetting& setting, double now) {
    double since = now - adsTimeStamp;
    // With quota 1 and count 1, a gap of 64800 still refuses; at 64801 the count drops to 0 and
    // the ad is allowed.
    if (since > kCountResetSeconds) adsCount = 0;
    return adsCount < setting.adsQuota && since > setting.adsCooldown;
}

void AdsData::OnShowAds(double now) {
    // A count read from the file may already be at the top of the range.
    if (adsCount < std::numeric_limits<int>::max()) adsCount += 1;
    adsTimeStamp = now;
}

AdsData* AdsDataCollection::Find(const std::string& adsName) {
    auto found = std::find_if(adsCollection.begin(), adsCollection.end(),
                              [&](const AdsData& data) { return data.adsName == adsName; });
    // This points into the vector, so adding entries can leave it dangling.
    return found == adsCollection.end() ? nullptr : &*found;
}

AdsDataCollection AdsDataCollection::Fresh(const std::vector<AdsSetting>& settings) {
    AdsDataCollection fresh;
    for (const AdsSetting& setting : settings) fresh.adsCollection.push_back({setting.adsName});
    return fresh;
}

bool AdsDataCollection::CoversAll(const std::vector<AdsSetting>& settings) const {
    return std::all_of(settings.begin(), settings.end(), [this](const AdsSetting& setting) {
        return std::any_of(adsCollection.begin(), adsCollection.end(),
                           [&](const AdsData& data) { return data.adsName == setting.adsName; });
    });
}

AdsDataCollection AdsDataCollection::RebuiltFor(const std::vector<AdsSetting>& settings) const {
    // Find is not const, so the lookup runs on a copy.
    AdsDataCollection stored = *this;
    AdsDataCollection rebuilt;
    for (const AdsSetting& setting : settings) {
        // Stored entries without a setting are dropped.
        const AdsData* kept = stored.Find(setting.adsName);
        rebuilt.adsCollection.push_back(kept ? *kept : AdsData{setting.adsName});
    }
    return rebuilt;
}

}  // namespace sproutwar

#pragma once

#include <string>
#include <vector>

namespace sproutwar {

// The per-name ad quota: how many ads of one name may be watched within a day-long window,
// and how long to wait between two of them. Timestamps are game timestamps (wall-clock
// seconds since 2000); the public fields are the quota file's format.

// The rule for one ad name.
struct AdsSetting {
    std::string adsName = "default";
    int adsQuota = 1;
    int adsCooldown = 1800;  // seconds between two ads of this name
};

// What has been watched under one name.
struct AdsData {
    // After this long without an ad of the name, its count starts again from 0.
    static constexpr double kCountResetSeconds = 64800.0;

    std::string adsName;
    int adsCount = 0;
    double adsTimeStamp = 0.0;

    // Whether the setting allows another ad at `now`; first forgets a count older than the
    // reset window.
    bool CanShowAds(const AdsSetting& setting, double now);
    void OnShowAds(double now);
};

// Everything the quota file holds.
struct AdsDataCollection {
    std::vector<AdsData> adsCollection;

    // The entry of that name, or nullptr.
    AdsData* Find(const std::string& adsName);
    // One fresh entry (count 0, timestamp 0) per setting.
    static AdsDataCollection Fresh(const std::vector<AdsSetting>& settings);
    // True when every setting has an entry of its name.
    bool CoversAll(const std::vector<AdsSetting>& settings) const;
    // One entry per setting, keeping the stored entry of the same name where there is one.
    AdsDataCollection RebuiltFor(const std::vector<AdsSetting>& settings) const;
};

}  // namespace sproutwar

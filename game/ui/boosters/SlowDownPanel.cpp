/*
 * Tracks the ad offer under this booster's own source name, ignoring the video flag.
 */
#include "game/ui/boosters/SlowDownPanel.h"

#include "game/online/TrackingController.h"

namespace sproutwar {

void SlowDownPanel::ReportAdsShow(bool) {
    trc()->Track("ads_show", "source", booster_rules::Facts(Type()).adsSource);
}

}  // namespace sproutwar

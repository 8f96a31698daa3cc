/*
 * Reports a requested video only if the cap and the video button allow it, then follows the shared
 * watch path.
 */
#include "game/ui/boosters/FastGenPanel.h"

namespace sproutwar {

void FastGenPanel::OnWatch(bool eventsend) {
    if (eventsend && CapAllows() && VideoUsable()) {
        ReportWatchAd();
        ReportAdsViewed();
    }
    BoosterPanel::OnWatch();
}

}  // namespace sproutwar

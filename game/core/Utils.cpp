#include "game/core/Utils.h"

#include "platform/LocalDateTime.h"

namespace sproutwar {

namespace {
const DateTime kEpoch{2000, 1, 1, 0, 0, 0};
}

double Utils::ConvertToUnixTime(const DateTime& time) {
    return SecondsBetween(kEpoch, time);
}

DateTime Utils::ConvertFromUnixTime(double timeStamp) {
    // The platform conversion keeps any input inside four-digit years (NaN reads as the epoch).
    return DateTime::FromLocal(plat::FromSecondsSince2000(timeStamp));
}

}  // namespace sproutwar

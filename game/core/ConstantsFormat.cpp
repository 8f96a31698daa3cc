#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>

#include "engine/Animation.h"
#include "engine/Behaviour.h"
#include "engine/Node.h"
#include "engine/ui/ScrollList.h"
#include "game/config/Constants.h"
#include "game/core/Utils.h"

namespace sproutwar {

namespace {

// "05" for 5: the clock texts pad every component to two digits.
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

std::string Constants::FormatNum(int num) {
    // Through a 64-bit magnitude so the smallest int keeps its digits.
    const int64_t wide = num;
    const std::string digits = std::to_string(wide < 0 ? -wide : wide);
    std::string grouped = wide < 0 ? "-" : "";
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

std::string Constants::ConvertTimer(int time) {
    // Countdown sentinels are negative; a clock never shows less than zero.
    const int total = time > 0 ? time : 0;
    const int hours = total / 3600 % 24;  // whole days are not shown
    const int minutes = total / 60 % 60;
    const int seconds = total % 60;
    if (hours <= 0) return TwoDigits(minutes) + ":" + TwoDigits(seconds);
    return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
}

double Constants::ConvertToUnixTime(const DateTime& time) {
    return Utils::ConvertToUnixTime(time);
}

DateTime Constants::ConvertFromUnixTime(double timeStamp) {
    return Utils::ConvertFromUnixTime(timeStamp);
}

int Constants::ToInt(double num) {
    // A plain cast of an out-of-range double is undefined; saturate instead.
    if (std::isnan(num)) return 0;
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    if (num <= kMin) return std::numeric_limits<int>::min();
    if (num >= kMax) return std::numeric_limits<int>::max();
    return static_cast<int>(num);
}

float Constants::ToFloat(int num) {
    return static_cast<float>(num);
}

void Constants::ShowObject(eng::Behaviour* behaviour, bool show) {
    if (behaviour && behaviour->node()) behaviour->node()->SetActive(show);
}

void Constants::SetAnim(eng::SkeletonAnimation& skeleton, const std::string& name, bool loop,
                        bool cleartrack, bool resetslot) {
    // The stand-in player draws its pose from the playing clip and its time alone, so its
    // set-up pose is the pose with no clip: both requests come down to clearing the tracks.
    if (cleartrack || resetslot) skeleton.ClearTracks();
    skeleton.SetAnimation(name, loop);
}

void Constants::Reset(eng::SkeletonAnimation& skeleton) {
    skeleton.ClearTracks();
}

void Constants::SnapTo(eng::ScrollList& scroll, const eng::Node& target) {
    scroll.ScrollTo(&target);
}

}  // namespace sproutwar

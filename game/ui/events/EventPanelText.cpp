/*
 * Formats countdowns and describes cycle rewards for the event panels. The countdown functions
 * share two helpers, one that turns a time into whole seconds and one that pads numbers. The
 * reward functions map a reward kind to a picture, to widgets or to a name, and each gives a
 * usable result for an unknown kind.
 */
#include "game/ui/events/EventPanelText.h"

#include <algorithm>
#include <cstdio>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"

namespace sproutwar {

namespace event_text {

namespace {

long long WholeSeconds(double seconds) {
    // The fraction is dropped, so 59.9 gives 59, and a negative time becomes 0, which keeps minus
    // signs out of the countdowns.
    return static_cast<long long>(std::max(0.0, seconds));
}

std::string TwoDigits(long long value) {
    // Two digits is a minimum, not a limit: 5 gives "05" and 123 gives "123". The longest long
    // long takes 20 characters, so 24 bytes hold it with the terminator.
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%02lld", value);
    return buffer;
}

}  // namespace

std::string HoursMinutesSecondsText(double seconds) {
    const long long total = WholeSeconds(seconds);
    // 3725 seconds gives "01:02:05". Hours aren't wrapped into days, so 90000 gives "25:00:00".
    return TwoDigits(total / 3600) + ":" + TwoDigits(total / 60 % 60) + ":" + TwoDigits(total % 60);
}

std::string MinutesSecondsText(double seconds) {
    const long long total = WholeSeconds(seconds);
    // Minutes run past 59 because there is no hour part: 3725 seconds gives "62m 05s".
    return TwoDigits(total / 60) + "m " + TwoDigits(total % 60) + "s";
}

std::string ContinueSpinText(double seconds) {
    const long long total = WholeSeconds(seconds);
    return Language::GetFormat(kContinueSpinKey, kContinueSpin,
                               {TwoDigits(total / 60), TwoDigits(total % 60)});
}

std::string CycleRewardIcon(BrainCycleRewardType type) {
    switch (type) {
        case BrainCycleRewardType::plant:
            return "plant";
        case BrainCycleRewardType::gem:
            return "gem";
        case BrainCycleRewardType::ab:
            return "icon_angry";
        case BrainCycleRewardType::fg:
            return "icon_fastgen";
        case BrainCycleRewardType::dr:
            return "icon_doublerich";
        case BrainCycleRewardType::am:
            return "icon_automerge";
        case BrainCycleRewardType::sd:
            return "icon_slowdown";
    }
    // Reached only by a value outside the enum.
    return "gem";
}

void ShowCycleReward(eng::Image* icon, eng::Text* qty, eng::Text* level, BrainCycleRewardType type,
                     int amount) {
    const bool plant = type == BrainCycleRewardType::plant;
    const int plantLevel = BehaviourCore::dm()->DroneLevelPlant();
    if (icon) {
        icon->recipe = CycleRewardIcon(type);
        // The variant is set back to 0 for other kinds, so an icon that last showed a plant
        // doesn't keep that plant's level.
        icon->variant = plant ? plantLevel : 0;
    }
    if (qty) qty->text = "x" + std::to_string(amount);
    // The level counts from 0 and is shown from 1, so level 4 reads "Lv.5". Other kinds clear the
    // text left by an earlier plant.
    if (level) level->text = plant ? "Lv." + std::to_string(plantLevel + 1) : "";
}

std::string CycleRewardName(BrainCycleRewardType type, int qty) {
    static constexpr const char* kKeys[] = {"EV_REWARD_PLANTS", "EV_REWARD_GEMS", "EV_REWARD_AB",
                                            "EV_REWARD_FG",     "EV_REWARD_DR",   "EV_REWARD_AM",
                                            "EV_REWARD_SD"};
    static constexpr const char* kTexts[] = {"{0} Plants",   "{0} Gems",        "{0} Angry",
                                             "{0} Fast Gen", "{0} Double Rich", "{0} Auto Merge",
                                             "{0} Slow Down"};
    // The enum's number picks the row, so both tables must follow the enum's order, and a new kind
    // needs a row in each and a higher upper bound here. The clamp keeps an unknown value inside
    // the tables.
    const int index = std::clamp(static_cast<int>(type), 0, 6);
    return Language::GetFormat(kKeys[index], kTexts[index], {std::to_string(qty)});
}

}  // namespace event_text

}  // namespace sproutwar

/*
 * Turns the running event's state into a JSON object for the scenario dump. The common fields come
 * first, then a switch on the event type adds the progress fields from the save record. The golden
 * seed also reads its on-screen widget, reached through the HUD button. Since ordered_json keeps
 * insertion order, the order of the assignments is the order of the output.
 */
#include "game/ui/events/EventDump.h"

#include <string>
#include <vector>

#include "game/core/DataManager.h"
#include "game/events/EventSchedule.h"
#include "game/ui/events/GoldenSeedEventController.h"
#include "game/ui/events/HudEventButton.h"

namespace sproutwar {

namespace {

const char* TypeName(EventActivatedType type) {
    // There is no default case, so compilers that check enum switches can warn about a new type.
    // None and values outside the enum both end at the return below.
    switch (type) {
        case EventActivatedType::BrainHunter:
            return "BrainHunter";
        case EventActivatedType::GoldenKey:
            return "GoldenKey";
        case EventActivatedType::GoldenSeed:
            return "GoldenSeed";
        case EventActivatedType::None:
            break;
    }
    return "None";
}

// The need of the step `index` of `milestones`, without generating a missing cycle.
nlohmann::ordered_json Need(const std::vector<int>& milestones, int index) {
    // A null stands for a step the list doesn't hold. With milestones {10, 20, 40}, index 1 gives
    // 20 and index 3 gives null.
    if (index < 0 || index >= static_cast<int>(milestones.size())) return nullptr;
    return milestones[static_cast<std::size_t>(index)];
}

}  // namespace

nlohmann::ordered_json EventDump(const DataManager& data, const HudEventButton* button) {
    const GameData& record = data.GD;
    if (record.EventActivatedType == EventActivatedType::None) return nullptr;
    const double left = record.EventActivaedTimestamp - DataManager::NowTimestamp();
    nlohmann::ordered_json dump = {{"type", TypeName(record.EventActivatedType)},
                                   {"ends", record.EventActivaedTimestamp},
                                   {"time_left", event_schedule::CountdownText(left)}};
    switch (record.EventActivatedType) {
        case EventActivatedType::BrainHunter:
            dump["progress"] = record.Brain;
            dump["need"] = Need(record.BrainMilestones, record.CurrentBrainMilestone);
            dump["milestone"] = record.CurrentBrainMilestone;
            break;
        case EventActivatedType::GoldenKey:
            dump["progress"] = record.KeyNew;
            // This event reports no milestones, but the keys are still written as null so that the
            // common fields exist for every event type.
            dump["need"] = nullptr;
            dump["milestone"] = nullptr;
            break;
        // None has already returned above, so of the named types only GoldenSeed gets here.
        default: {
            // Without a button or its widget, both flags below come out as false.
            const GoldenSeedEventController* widget = button ? button->seedWidget : nullptr;
            dump["progress"] = record.Seed;
            dump["need"] = Need(record.SeedMilestones, record.CurrentSeedMilestone);
            dump["milestone"] = record.CurrentSeedMilestone;
            dump["booster"] = data.GoldenSeedBoosterActive();
            dump["bubble"] = widget && widget->BubbleMoving();
            dump["claim"] = widget && widget->ClaimShowing();
            break;
        }
    }
    return dump;
}

}  // namespace sproutwar

/*
 * Reads four small settings tables from JSON, with one ReadFields overload per table and each key
 * spelled like its field. The booster times feed BoosterRules and FastGeneration, and the booster
 * unlock stages feed the paid-offer lock in BoosterRules.
 */
#include "game/config/BoosterTables.h"

namespace sproutwar {

using json_read::Read;

// Each Time and its MaxTime must be in the same unit, seconds, because CapAllows adds the first to
// the remaining time and compares the sum with the second.
void ReadFields(const json_read::Json& json, BoosterConfig& out) {
    Read(json, "AutoMergeTime", out.AutoMergeTime);
    Read(json, "AutoMergeMaxTime", out.AutoMergeMaxTime);
    Read(json, "AngryTime", out.AngryTime);
    Read(json, "AngryMaxTime", out.AngryMaxTime);
    Read(json, "DoubleRichTime", out.DoubleRichTime);
    Read(json, "DoubleRichMaxTime", out.DoubleRichMaxTime);
    Read(json, "FastGenTime", out.FastGenTime);
    Read(json, "FastGenMaxTime", out.FastGenMaxTime);
    Read(json, "FastGenAutoMerge", out.FastGenAutoMerge);
    Read(json, "SlowDownTime", out.SlowDownTime);
    Read(json, "SlowDownMaxTime", out.SlowDownMaxTime);
}

void ReadFields(const json_read::Json& json, UnlockButtonConfig& out) {
    Read(json, "AngryUnlockStage", out.AngryUnlockStage);
    Read(json, "FastGiftUnlockStage", out.FastGiftUnlockStage);
    Read(json, "MissionUnlockStage", out.MissionUnlockStage);
}

void ReadFields(const json_read::Json& json, UnlockBoostConfig& out) {
    Read(json, "AngryTutStage", out.AngryTutStage);
    Read(json, "SlowUnlockStage", out.SlowUnlockStage);
    Read(json, "DoubleUnlockStage", out.DoubleUnlockStage);
    // Separate from the field of the same name in UnlockButtonConfig: the built-in documents give
    // 14 here and 9 there.
    Read(json, "MissionUnlockStage", out.MissionUnlockStage);
    Read(json, "FastGenUnlockStage", out.FastGenUnlockStage);
    Read(json, "AutoMergeUnlockStage", out.AutoMergeUnlockStage);
}

void ReadFields(const json_read::Json& json, PushNotificationOnOff& out) {
    Read(json, "eventPush", out.eventPush);
    Read(json, "offlinePush", out.offlinePush);
    Read(json, "noonPush", out.noonPush);
}

}  // namespace sproutwar

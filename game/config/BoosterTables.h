#pragma once

#include "game/tools/JsonRead.h"

namespace sproutwar {

// Seconds one use of each booster adds, and the largest running total it may reach.
struct BoosterConfig {
    int AutoMergeTime = 0;
    int AutoMergeMaxTime = 0;
    int AngryTime = 0;
    int AngryMaxTime = 0;
    int DoubleRichTime = 0;
    int DoubleRichMaxTime = 0;
    int FastGenTime = 0;
    int FastGenMaxTime = 0;
    int FastGenAutoMerge = 0;
    int SlowDownTime = 0;
    int SlowDownMaxTime = 0;
};

// Stages at which HUD buttons appear; kept with the other tables for the remote operator.
struct UnlockButtonConfig {
    int AngryUnlockStage = 0;
    int FastGiftUnlockStage = 0;
    int MissionUnlockStage = 0;
};

// Stages at which boosters, missions and the first booster tutorial unlock.
struct UnlockBoostConfig {
    int AngryTutStage = 2;
    int SlowUnlockStage = 7;
    int DoubleUnlockStage = 9;
    int MissionUnlockStage = 14;
    int FastGenUnlockStage = 20;
    int AutoMergeUnlockStage = 50;
};

// Which kinds of local reminder notifications are scheduled.
struct PushNotificationOnOff {
    bool eventPush = true;
    bool offlinePush = true;
    bool noonPush = true;
};

void ReadFields(const json_read::Json& json, BoosterConfig& out);
void ReadFields(const json_read::Json& json, UnlockButtonConfig& out);
void ReadFields(const json_read::Json& json, UnlockBoostConfig& out);
void ReadFields(const json_read::Json& json, PushNotificationOnOff& out);

}  // namespace sproutwar

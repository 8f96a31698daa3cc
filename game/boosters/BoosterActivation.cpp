/*
 * Turns one booster use into changes of the game record and calls on the battle's effects.
 * Activate runs the branch for the booster type, then the steps shared by all types: highlight
 * off, mission progress and the use count. TakeFromStock only checks and spends the stock; it
 * starts no booster, so a true result still has to be followed by Activate.
 */
#include "game/boosters/BoosterActivation.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "game/boosters/BoosterEffects.h"
#include "game/boosters/BoosterRecord.h"
#include "game/core/DataManager.h"
#include "game/core/MessageManager.h"

namespace sproutwar::booster_activation {

namespace {

// A free use is not capped, so the sum is kept within an int.
void AddTime(DataManager& data, BoosterType type, int sec) {
    // Added in 64 bits because an int sum could overflow before the clamp: 2147483647 seconds left
    // plus 60 stays 2147483647.
    const std::int64_t sum = std::int64_t{booster_record::Remaining(data, type)} + sec;
    booster_record::SetRemaining(
        data, type, static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max())));
}

void ActivateAngry(const BoosterValues& values, DataManager& data, BoosterEffects& effects) {
    GameData& record = data.GD;
    record.DoneAngryTut = true;
    // -1 stands for never used, so only the first use stores its stage and refreshes the buttons.
    if (record.FirstTimeUseAngry == -1) {
        record.FirstTimeUseAngry = record.CurrentStage;
        effects.RefreshHudButtons();
    }
    effects.StartAngry();
    AddTime(data, BoosterType::ab, values.sec);
}

void ActivateFastGen(DataManager& data, BoosterEffects& effects) {
    GameData& record = data.GD;
    // Must be read before the flag is set below, or the first use could not be told from later
    // ones.
    const bool firstTime = !record.DoneFastGenTut;
    record.DoneFastGenTut = true;
    if (firstTime) effects.RefreshHudButtons();
    MessageManager::Instance()->SendMessageWithDelay(Message(RookMessageType::OnAutoMergeTutCheck),
                                                     kAutoMergeTutDelaySeconds);
    // Unlike the other four boosters there is no AddTime call here; the time is left to
    // StartFastGen.
    effects.StartFastGen();
}

void ActivateDoubleRich(const BoosterValues& values, DataManager& data) {
    data.GD.DoneDoubleRichTut = true;
    AddTime(data, BoosterType::dr, values.sec);
    data.GD.DoubleRiching = true;
}

void ActivateAutoMerge(const BoosterValues& values, DataManager& data, BoosterEffects& effects) {
    data.GD.DoneAutoMergeTut = true;
    AddTime(data, BoosterType::am, values.sec);
    data.GD.AutoMergeing = true;
    effects.StartMergeLoop();
    effects.CancelHintHand();
}

void ActivateSlowDown(const BoosterValues& values, DataManager& data, BoosterEffects& effects) {
    AddTime(data, BoosterType::sl, values.sec);
    // A second use while the booster runs only extends the time; the zombies are slowed just on
    // the change from off to on.
    if (!data.GD.SlowDowning) {
        data.GD.SlowDowning = true;
        effects.SlowDownEnemies();
    }
    effects.CancelHintHand();
}

}  // namespace

void Activate(BoosterType type, const BoosterValues& values, DataManager& data,
              BoosterEffects& effects) {
    switch (type) {
        case BoosterType::ab:
            ActivateAngry(values, data, effects);
            break;
        case BoosterType::fg:
            ActivateFastGen(data, effects);
            break;
        case BoosterType::dr:
            ActivateDoubleRich(values, data);
            break;
        case BoosterType::am:
            ActivateAutoMerge(values, data, effects);
            break;
        case BoosterType::sl:
            ActivateSlowDown(values, data, effects);
            break;
    }
    effects.StopButtonHighlight();
    // A type without a daily mission skips the report but is still counted as used.
    if (const auto mission = booster_rules::Facts(type).mission)
        data.CheckAndIncreaseDailyMission(*mission, 1);
    booster_record::RecordUse(data, type);
}

bool TakeFromStock(BoosterType type, const BoosterValues& values, DataManager& data) {
    const int stock = booster_record::Stock(data, type);
    // Both checks come before the write, so a refused use costs no stock. The cap is tested
    // against the time left before this activation adds its own.
    if (stock <= 0 || !booster_rules::CapAllows(booster_record::Remaining(data, type), values))
        return false;
    booster_record::SetStock(data, type, stock - 1);
    return true;
}

}  // namespace sproutwar::booster_activation

/*
 * Keeps the daily missions and achievements of one player record in step with the config tables.
 * Game events enter through the CheckAndIncrease methods, which raise progress; the claim methods
 * test that progress, mark or advance the entry and return the reward for the caller to pay out.
 * Achievement rows are rebuilt from the record and tables on demand, and both the claims and the
 * notices rely on them, so what is shown and what can be claimed agree. ClampRecord brings a
 * record's counters back within the limits of the current tables.
 */
#include "game/core/MissionBook.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <string>

#include "engine/Log.h"
#include "game/config/GameTables.h"

namespace sproutwar {

namespace {

// One achievement group besides the plant ones: its table, the player's step and progress.
struct Group {
    const AchievementData* table = nullptr;
    int* step = nullptr;
    AchievementProgressPlayerData* progress = nullptr;
    // Steps reached by one event each (a stage won, a slot opened) start again from an empty
    // progress; counting groups keep their running total.
    bool perStep = false;
};

// The returned pointers lead into the record and the tables, so writing through them changes the
// player's data directly. GetPlant falls to the default and yields a null table, which
// ClaimAchievement tests before it builds a row.
Group GroupOf(AchievementRequest request, AchievementPlayerData& a, const AchievementDatabase& db) {
    switch (request) {
        case AchievementRequest::VictoryStage:
            return {&db.AchieVictoryStage, &a.AchieVictoryStageID, &a.ProgressVictoryStage, true};
        case AchievementRequest::UnlockSlot:
            return {&db.AchieUnlockSlot, &a.AchieUnlockSlotID, &a.ProgressUnlockSlot, true};
        case AchievementRequest::KillMiniBoss:
            return {&db.AchieKillMiniBoss, &a.AchieKillMiniBossID, &a.ProgressKillMiniBoss, false};
        case AchievementRequest::CompleteDailyMission:
            return {&db.AchieCompleteDailyMission, &a.AchieCompleteDailyMissionID,
                    &a.ProgressCompleteDailyMission, false};
        case AchievementRequest::WatchVideoAds:
            return {&db.AchieWatchVideoAds, &a.AchieWatchVideoAdsID, &a.ProgressWatchVideoAds,
                    false};
        default:
            return {};
    }
}

constexpr AchievementRequest kGroups[] = {
    AchievementRequest::VictoryStage, AchievementRequest::UnlockSlot,
    AchievementRequest::KillMiniBoss, AchievementRequest::CompleteDailyMission,
    AchievementRequest::WatchVideoAds};

struct PlantSlot {
    int* id = nullptr;
    int* star = nullptr;
    AchievementProgressPlayerData* progress = nullptr;
};

// Any id other than 0 and 1 selects the third slot, so a plant id from outside needs a range check
// first, as ClaimAchievement does.
PlantSlot PlantSlotOf(int plantId, AchievementPlayerData& a) {
    switch (plantId) {
        case 0:
            return {&a.AchieGetPlantID1, &a.AchieGetPlantStar1, &a.ProgressAchieGetPlant1};
        case 1:
            return {&a.AchieGetPlantID2, &a.AchieGetPlantStar2, &a.ProgressAchieGetPlant2};
        default:
            return {&a.AchieGetPlantID3, &a.AchieGetPlantStar3, &a.ProgressAchieGetPlant3};
    }
}

// A missing entry reads as 0. As a target, 0 makes Stepped refuse the step; as a reward, it simply
// pays 0.
int At(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : 0;
}

int Size(const auto& list) {
    return static_cast<int>(std::size(list));
}

// Fixes one counter into [low, high], logging the change.
int Fix(const std::string& field, int& value, int low, int high) {
    // The upper bound is raised to at least low, because std::clamp requires ordered bounds. An
    // empty star list passes high = -1, for example, and the value then becomes 0. The result is 1
    // or 0 so that ClampRecord can add up the changes.
    const int fixed = std::clamp(value, low, std::max(low, high));
    if (fixed == value) return 0;
    eng::LogWarning("Player record: " + field + " " + std::to_string(value) +
                    " is out of range; using " + std::to_string(fixed));
    value = fixed;
    return 1;
}

}  // namespace

MissionBook::MissionBook(GameData& record, const GameTables& tables)
    : record_(record), tables_(tables) {}

bool MissionBook::Unlocked() const {
    return record_.CurrentStage >= tables_.UnlockBoostConfig.MissionUnlockStage;
}

// Fills an empty list only, so calling it again on the same day changes nothing. The first Login
// mission of the table is put in front and the remaining places are drawn without repeats from the
// shuffled others; further Login missions join that draw. A table shorter than kDailyMissionCount
// gives a shorter list.
void MissionBook::EnsureDailyMissions(std::mt19937& random) {
    if (!Unlocked() || !record_.DailyMission.empty()) return;
    const std::vector<DailyMissionData>& table = tables_.DailyMissionData;
    std::vector<int> others;
    int login = -1;
    for (int id = 0; id < Size(table); ++id) {
        if (table[id].Request == DailyMissionRequest::Login && login < 0)
            login = id;
        else
            others.push_back(id);
    }
    std::shuffle(others.begin(), others.end(), random);
    std::vector<int> chosen;
    if (login >= 0) chosen.push_back(login);
    for (int id : others)
        if (Size(chosen) < kDailyMissionCount) chosen.push_back(id);
    for (int id : chosen) record_.DailyMission.push_back(DailyMissionPlayerData{id});
    // Opening a new list counts as the login itself. It has to follow the push above, since
    // progress is added only to missions already in the record.
    CheckAndIncreaseDailyMission(DailyMissionRequest::Login, 1);
}

// The list must be emptied first, or EnsureDailyMissions would return at once. While missions are
// locked the list stays empty.
void MissionBook::ResetDailyMissions(std::mt19937& random) {
    record_.DailyMission.clear();
    EnsureDailyMissions(random);
}

const DailyMissionData* MissionBook::Mission(const DailyMissionPlayerData& entry) const {
    const std::vector<DailyMissionData>& table = tables_.DailyMissionData;
    return entry.ID >= 0 && entry.ID < Size(table) ? &table[entry.ID] : nullptr;
}

// Progress stops at the target: the row shows min(progress, target) and nothing more is paid
// for going past it, so the counter never needs to grow further.
void MissionBook::SetQuantity(DailyMissionPlayerData& entry, long long quantity) const {
    const DailyMissionData* mission = Mission(entry);
    if (!mission) return;
    entry._Quantity = static_cast<int>(std::clamp<long long>(quantity, 0, mission->Quantity));
    // Done is set here but not cleared, so a mission once completed stays claimable even if its
    // table target is raised later.
    if (entry._Quantity >= mission->Quantity) entry.Done = true;
}

void MissionBook::CheckAndIncreaseDailyMission(DailyMissionRequest request, int plus) {
    if (!Unlocked() || plus <= 0) return;
    for (DailyMissionPlayerData& entry : record_.DailyMission) {
        const DailyMissionData* mission = Mission(entry);
        // The sum is formed in 64 bits so that a large plus cannot overflow before SetQuantity
        // cuts it to the target: 8 plus 5 against a target of 10 stores 10. Several missions with
        // the same request all advance on one event.
        if (mission && mission->Request == request && !entry.Done)
            SetQuantity(entry, static_cast<long long>(entry._Quantity) + plus);
    }
}

// Claimed or unfinished entries are passed over, so a second claim of the same mission finds
// nothing and returns nullopt. Gem amounts come from the table, while for any other reward type
// the caller supplies the gold amount.
std::optional<MissionPayout> MissionBook::ClaimDailyMission(int id, double goldReward) {
    for (DailyMissionPlayerData& entry : record_.DailyMission) {
        if (entry.ID != id || !entry.Done || entry.Claim) continue;
        const DailyMissionData* mission = Mission(entry);
        if (!mission) return std::nullopt;
        // Marked before the payout is returned, so one completed entry pays once. The claim, not
        // the completion, is what counts towards the CompleteDailyMission achievement.
        entry.Claim = true;
        CheckAndIncreaseAchieCompleteDailyMission();
        if (mission->RewardType == DailyMissionRewardType::Gem)
            return MissionPayout{DailyMissionRewardType::Gem,
                                 static_cast<double>(mission->RewardQuantity)};
        return MissionPayout{DailyMissionRewardType::Gold, goldReward};
    }
    return std::nullopt;
}

void MissionBook::Count(AchievementProgressPlayerData& progress) {
    // Stops at INT_MAX, because incrementing a signed int beyond it is undefined.
    if (progress.Quantity < INT_MAX) ++progress.Quantity;
}

bool MissionBook::Stepped(const AchievementProgressPlayerData& progress, int target) {
    // A target of 0 stands for a missing table entry, and without the first test any progress
    // would satisfy it.
    return target > 0 && progress.Quantity >= target;
}

void MissionBook::CheckAndIncreaseAchieKillMiniBoss() {
    if (Unlocked()) Count(record_.Achievement.ProgressKillMiniBoss);
}

void MissionBook::CheckAndIncreaseAchieCompleteDailyMission() {
    if (Unlocked()) Count(record_.Achievement.ProgressCompleteDailyMission);
}

void MissionBook::CheckAndIncreaseAchieWatchVideoAds() {
    if (Unlocked()) Count(record_.Achievement.ProgressWatchVideoAds);
}

// The level must equal the slot's condition exactly; a higher one does not count. Slots are
// checked independently, so one plant can advance several that share a condition. A slot whose id
// lies past the table is skipped.
void MissionBook::CheckAndIncreaseAchieGetPlant(int levelplant) {
    if (!Unlocked()) return;
    const std::vector<int>& condition = tables_.AchievementDatabase.AchieGetPlant.Condition;
    for (int k = 0; k < kPlantAchievementCount; ++k) {
        PlantSlot slot = PlantSlotOf(k, record_.Achievement);
        if (*slot.id >= 0 && *slot.id < Size(condition) && condition[*slot.id] == levelplant)
            Count(*slot.progress);
    }
}

// A step is reached by winning its stage or any later one: a player who unlocks the missions
// past the first steps' stages still gets through the list.
void MissionBook::CheckAndIncreaseAchieVictoryStage(int levelstage) {
    if (!Unlocked()) return;
    Group group =
        GroupOf(AchievementRequest::VictoryStage, record_.Achievement, tables_.AchievementDatabase);
    // Progress is set to 1 rather than increased, so repeated wins before a claim do not add up.
    // With steps at stages 10 and 20, winning stage 25 completes the first; after its claim
    // progress is empty, and another win at stage 20 or later is needed for the second.
    if (*group.step < Size(group.table->Quantity) &&
        levelstage >= group.table->Quantity[*group.step])
        group.progress->Quantity = 1;
}

// The same for the slots: `levelslot` is the count before the new slot.
void MissionBook::CheckAndIncreaseAchieUnlockSlot(int levelslot) {
    if (!Unlocked()) return;
    Group group =
        GroupOf(AchievementRequest::UnlockSlot, record_.Achievement, tables_.AchievementDatabase);
    // A step past the end of the table means the group is finished, and the size test keeps it
    // from being read.
    if (*group.step < Size(group.table->Quantity) &&
        levelslot >= group.table->Quantity[*group.step])
        group.progress->Quantity = 1;
}

// Builds the row of one plant slot, whose id picks a table line and whose star picks the target
// within that line. With targets 5, 10 and 20 and one star claimed, the row shows the running
// count against 10.
AchievementRow MissionBook::PlantRow(int plantId) const {
    const AchievementGetPlantData& table = tables_.AchievementDatabase.AchieGetPlant;
    AchievementPlayerData& a = record_.Achievement;
    PlantSlot slot = PlantSlotOf(plantId, a);
    AchievementRow row;
    row.Request = AchievementRequest::GetPlant;
    row.AchieGetPlantID = plantId;
    row.CurrentQty = slot.progress->Quantity;
    const int index = *slot.id;
    // Condition and Quantity are separate lists, so the id has to fit both. An id past the end is
    // how a slot looks once no achievement is left for it.
    if (index < 0 || index >= Size(table.Condition) || index >= Size(table.Quantity)) {
        row.Finished = true;
        return row;
    }
    const std::vector<int>& targets = table.Quantity[index];
    const std::vector<int> noRewards;
    // Both choices are const lists that outlive the reference, so no copy is made; a missing
    // reward line then reads as 0 through At.
    const std::vector<int>& rewards = index < Size(table.Reward) ? table.Reward[index] : noRewards;
    row.Condition = table.Condition[index];
    row.TotalStar = Size(targets);
    row.Star = std::clamp(*slot.star, 0, row.TotalStar);
    row.Target = At(targets, row.Star);
    row.Reward = At(rewards, row.Star);
    row.Finished = row.Star >= row.TotalStar;
    row.Done = !row.Finished && Stepped(*slot.progress, row.Target);
    return row;
}

AchievementRow MissionBook::GroupRow(AchievementRequest request) const {
    Group group = GroupOf(request, record_.Achievement, tables_.AchievementDatabase);
    AchievementRow row;
    row.Request = request;
    row.TotalStar = Size(group.table->Quantity);
    row.Star = std::clamp(*group.step, 0, row.TotalStar);
    row.Finished = row.Star >= row.TotalStar;
    row.CurrentQty = group.progress->Quantity;
    // With no step left, Quantity has no entry at row.Star, so the row must be returned before the
    // lookup below.
    if (row.Finished) return row;
    const int value = group.table->Quantity[row.Star];
    row.Condition = value;
    // In a per-step group the table value says which stage or slot is wanted, so it goes into
    // Condition and the target is one event. In a counting group the value is the target itself,
    // compared with the running total: a count of 12 completes a step of 10 and then shows as 12
    // of 30 on the next.
    row.Target = group.perStep ? 1 : value;
    row.Reward = At(group.table->Reward, row.Star);
    row.Done = Stepped(*group.progress, row.Target);
    return row;
}

std::vector<AchievementRow> MissionBook::AchievementRows() const {
    std::vector<AchievementRow> rows;
    for (int k = 0; k < kPlantAchievementCount; ++k) rows.push_back(PlantRow(k));
    for (AchievementRequest request : kGroups) rows.push_back(GroupRow(request));
    return rows;
}

// Pays one step per call. The row is a copy taken before the counters move, so its reward and star
// total still belong to the step being claimed. Anything not ready returns nullopt and leaves the
// record unchanged.
std::optional<int> MissionBook::ClaimAchievement(AchievementRequest request, int plantId) {
    AchievementPlayerData& a = record_.Achievement;
    if (request == AchievementRequest::GetPlant) {
        if (plantId < 0 || plantId >= kPlantAchievementCount) return std::nullopt;
        const AchievementRow row = PlantRow(plantId);
        if (!row.Done) return std::nullopt;
        PlantSlot slot = PlantSlotOf(plantId, a);
        ++*slot.star;
        slot.progress->Done = slot.progress->Claim = false;
        if (*slot.star >= row.TotalStar) {
            ++a.AchieGetPlantHighestID;
            *slot.id = a.AchieGetPlantHighestID;
            *slot.star = 0;
            *slot.progress = AchievementProgressPlayerData{};
        }
        return row.Reward;
    }
    Group group = GroupOf(request, a, tables_.AchievementDatabase);
    if (!group.table) return std::nullopt;
    const AchievementRow row = GroupRow(request);
    if (!row.Done) return std::nullopt;
    ++*group.step;
    // A per-step group has to be emptied, or its progress of 1 would complete the next step at
    // once. Counting groups keep Quantity, so a large total can make several steps claimable one
    // after another.
    if (group.perStep)
        *group.progress = AchievementProgressPlayerData{};
    else
        group.progress->Done = group.progress->Claim = false;
    return row.Reward;
}

bool MissionBook::DailyNotice() const {
    return std::any_of(record_.DailyMission.begin(), record_.DailyMission.end(),
                       [](const DailyMissionPlayerData& m) { return m.Done && !m.Claim; });
}

bool MissionBook::AchieNotice() const {
    const std::vector<AchievementRow> rows = AchievementRows();
    // Finished rows do not raise the notice: PlantRow and GroupRow set Done only while a step is
    // left.
    return std::any_of(rows.begin(), rows.end(), [](const AchievementRow& r) { return r.Done; });
}

bool MissionBook::DailyMissionNotice() const {
    return Unlocked() && (DailyNotice() || AchieNotice());
}

// Returns how many entries were dropped or corrected, so 0 means the record already fitted the
// tables. The order matters: unknown missions go first because the next loop uses Mission(entry)
// without a null test, and the highest plant id is fixed before the slot ids it limits.
int MissionBook::ClampRecord() {
    int changed = 0;
    std::vector<DailyMissionPlayerData>& missions = record_.DailyMission;
    const auto unknown = std::remove_if(missions.begin(), missions.end(),
                                        [this](const auto& m) { return !Mission(m); });
    if (unknown != missions.end()) {
        eng::LogWarning("Player record: " + std::to_string(missions.end() - unknown) +
                        " daily missions name no mission of the table; dropped");
        changed += static_cast<int>(missions.end() - unknown);
        missions.erase(unknown, missions.end());
    }
    for (DailyMissionPlayerData& entry : missions) {
        const int before = entry._Quantity;
        changed += Fix("DailyMission " + std::to_string(entry.ID) + " _Quantity", entry._Quantity,
                       0, Mission(entry)->Quantity);
        // A quantity cut down to its target must also mark the mission done, which Fix alone does
        // not do: 12 of 10 becomes 10 with Done set.
        if (before != entry._Quantity) SetQuantity(entry, entry._Quantity);
    }
    AchievementPlayerData& a = record_.Achievement;
    const AchievementDatabase& db = tables_.AchievementDatabase;
    const int conditions = Size(db.AchieGetPlant.Condition);
    // The upper limit may equal the number of conditions, one past the last line, because that id
    // marks a slot with nothing left. The lower limit reflects that the slots start out holding
    // the first lines.
    changed += Fix("AchieGetPlantHighestID", a.AchieGetPlantHighestID, kPlantAchievementCount - 1,
                   std::max(conditions, kPlantAchievementCount - 1));
    for (int k = 0; k < kPlantAchievementCount; ++k) {
        PlantSlot slot = PlantSlotOf(k, a);
        const std::string n = std::to_string(k + 1);
        changed += Fix("AchieGetPlantID" + n, *slot.id, 0, a.AchieGetPlantHighestID);
        const int stars = *slot.id < Size(db.AchieGetPlant.Quantity)
                              ? Size(db.AchieGetPlant.Quantity[*slot.id])
                              : 0;
        // The last allowed star is one below the total, since ClaimAchievement moves the slot on
        // when the total is reached. A slot past the table has no stars and is held at 0.
        changed += Fix("AchieGetPlantStar" + n, *slot.star, 0, stars - 1);
        changed += Fix("ProgressAchieGetPlant" + n, slot.progress->Quantity, 0, INT_MAX);
    }
    // Names are matched to kGroups by position, so both lists need the same order and length.
    static constexpr const char* kNames[] = {"VictoryStage", "UnlockSlot", "KillMiniBoss",
                                             "CompleteDailyMission", "WatchVideoAds"};
    for (int g = 0; g < Size(kGroups); ++g) {
        Group group = GroupOf(kGroups[g], a, db);
        // The size itself is allowed as a step, because it marks a finished group.
        changed += Fix(std::string("Achie") + kNames[g] + "ID", *group.step, 0,
                       Size(group.table->Quantity));
        changed += Fix(std::string("Progress") + kNames[g], group.progress->Quantity, 0,
                       group.perStep ? 1 : INT_MAX);
    }
    return changed;
}

}  // namespace sproutwar

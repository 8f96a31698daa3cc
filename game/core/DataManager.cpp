/*
 * Holds the player record from scene start to exit: reads it, settles it for the day, and hands
 * encoded copies to a background writer. Control runs from Start through ILoading and Load to
 * FinishLoad, which sets DataLoaded last; until then Save returns without writing. Load takes the
 * record from the save file, else from the old settings entry, else builds the first-run record.
 * The setters below change GD and then notify listeners, save, or both, while pausing and quitting
 * save and wait for the disk. Saved timestamps are what later turns an absence into offline
 * seconds.
 */
#include "game/core/DataManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/GameDataJson.h"
#include "game/core/LoginRewardTrack.h"
#include "game/core/NotificationController.h"
#include "game/core/OfferRecordRules.h"
#include "game/core/RecordHost.h"
#include "game/core/SaveFileCodec.h"
#include "game/core/SaveRules.h"
#include "game/core/UserProperties.h"
#include "game/tools/GameContext.h"
#include "game/tools/ServiceRegistry.h"
#include "platform/BackgroundWriter.h"
#include "platform/Clock.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

// The game's seeded random numbers when the scene has them, so a seeded run draws the same
// missions; a fixed engine otherwise.
std::mt19937& MissionRandom() {
    // Static, so successive draws continue one sequence instead of repeating its first number.
    static std::mt19937 fallback;
    std::mt19937* random = GameContext::Get().random;
    return random ? *random : fallback;
}

}  // namespace

// Without a clock this is a default date-time, so the day and timestamp helpers built on it still
// return a value.
plat::LocalDateTime DataManager::LocalNow() {
    const plat::IClock* clock = GameContext::Get().clock;
    return clock ? clock->Now() : plat::LocalDateTime{};
}

int DataManager::TodayDayOfYear() {
    return LocalNow().dayOfYear;
}

double DataManager::NowTimestamp() {
    return LocalNow().SecondsSince2000();
}

// Has to run before the first File() call, which builds the SaveFile from dataPath and KEY once
// and then keeps reusing it.
void DataManager::AwakeService() {
    dataPath = GameContext::Get().dataFolder / SaveFile::kFileName;
    plat::Settings* settings = GameContext::Get().settings;
    KEY = UsableSaveKey(
        settings ? settings->GetString(std::string(kSaveKeySetting), std::string(kDefaultSaveKey))
                 : std::string(kDefaultSaveKey));
}

std::string DataManager::UnreadableRecordNotice() {
    return Language::GetKey(kUnreadableNoticeKey, kUnreadableNoticeText);
}

// One writer for every save of the process, so the saves of a reloaded scene still land
// after those of the scene before, in order.
plat::BackgroundWriter& DataManager::SaveWriter() {
    static plat::BackgroundWriter writer;
    return writer;
}

void DataManager::WaitForSaves() {
    SaveWriter().Wait();
}

DataManager::~DataManager() {
    WaitForSaves();
}

SaveFile& DataManager::File() {
    if (!file_) file_ = std::make_unique<SaveFile>(dataPath.parent_path(), KEY);
    return *file_;
}

// Reminders scheduled for the player's absence are dropped as soon as the game is open again.
void DataManager::Start() {
    NotificationController::Instance()->CancelAllNotification();
    if (RecordHost* host = ServiceRegistry::Current().Find<RecordHost>())
        host->ShowLoadingOverlay(true);
    StartRoutine(ILoading());
}

eng::Routine DataManager::ILoading() {
    // Both flags are cleared first, so UILoaded must be set after this point to count; a value set
    // earlier is lost. Load runs straight through, and FinishLoad has set DataLoaded by the time
    // it returns, so the routine really waits for the UI.
    DataLoaded = false;
    UILoaded = false;
    Load();
    while (!UILoaded) co_await eng::NextFrame();
    while (!DataLoaded) co_await eng::NextFrame();
    RecordHost* host = ServiceRegistry::Current().Find<RecordHost>();
    if (host) host->ShowLoadingOverlay(false);
    // Shown only after the overlay is gone, so that the notice is not lost behind it.
    if (UnreadableRecordKept && host)
        host->ShowNotice(UnreadableRecordNotice(), kUnreadableNoticeSeconds,
                         kUnreadableNoticeLines);
    if (GD.DoneHardTut) {
        if (host) host->ResumePlay(!GD.PermRemoveAds);
    } else {
        eng::Log("First-run tutorial starts");
        if (host) host->StartFirstRunTutorial();
        if (host) host->HideBanner();
    }
}

void DataManager::Load() {
    // A save still queued from the previous scene must reach the disk first, or an older record
    // would be read here.
    WaitForSaves();
    GD = GameData{};
    SaveLoadResult loaded = File().Load(LocalNow());
    // No record and nothing set aside is a plain first run, which needs no notice.
    UnreadableRecordKept = loaded.source == SaveSource::NoRecord && !loaded.keptDamaged.empty();
    if (loaded.source != SaveSource::NoRecord) {
        GD = std::move(loaded.record);
        CheckCalcOfflineTime = true;
        // Save stamps TimeOffGame, so this is the time since the last save: stamped at 1000 and
        // loaded at 4600 gives 3600 seconds.
        OfflineSeconds = NowTimestamp() - GD.TimeOffGame;
        MigratePlantLists(GD);
        ClampRecordCounters(GD, LongestSlotWait());
        Missions().ClampRecord();
        ClampOfferCounters(GD, NowTimestamp());
        SettleTutorialFlags(GD);
    } else {
        LoadOldData();  // the save file has already logged why it holds no record
    }
    FinishLoad();
}

void DataManager::FinishLoad() {
    // Goes first because a day change resets the video count and the mission list, which the steps
    // after it then check.
    SetLastOnlineDay(TodayDayOfYear());
    ClampAdsShowCount();
    SetMonetizeUserProperty();
    Missions().EnsureDailyMissions(MissionRandom());
    // The remote switch opens the starter boost sale whatever the record held.
    if (gpr()->RemoteNotiStarterSale) {
        GD.SaleStarterBoost = true;
        GD.CanShowStarterBoost = true;
    }
    if (RecordHost* host = ServiceRegistry::Current().Find<RecordHost>()) host->StartGameplay();
    // Set last: setters called during loading, and anything StartGameplay calls, may ask for a
    // save, but none is written from a half-prepared record.
    DataLoaded = true;
}

// Takes over a record kept in the settings and puts it through the same migration and clamping as
// one from the save file. Its end time is a date-time, not a timestamp, so the absence is computed
// differently. An empty entry leads quietly to the first-run record; unreadable text leads there
// too, after an error is logged.
void DataManager::LoadOldData() {
    plat::Settings* settings = GameContext::Get().settings;
    std::string old = settings ? settings->GetString(kOldRecordKey, "") : "";
    std::optional<GameData> record = old.empty() ? std::nullopt : ReadOldRecordText(old);
    if (record) {
        GD = std::move(*record);
        // An old record without a readable end time has no known absence to pay for.
        OfflineSeconds = GD.TimeOffline == DateTime{}
                             ? 0.0
                             : SecondsBetween(GD.TimeOffline, DateTime::FromLocal(LocalNow()));
        CheckCalcOfflineTime = true;
        MigratePlantLists(GD);
        ClampRecordCounters(GD, LongestSlotWait());
        Missions().ClampRecord();
        ClampOfferCounters(GD, NowTimestamp());
        SettleTutorialFlags(GD);
    } else {
        if (!old.empty()) eng::LogError("The old record under PP_PLAYER_DATA could not be read");
        GD = GameData{};
        LoadDataDefault();
    }
    // The old storage is read at most once.
    if (settings) settings->SetString(kOldRecordKey, "");
}

// An empty table gives 0, since max_element would then return end(), which must not be
// dereferenced.
int DataManager::LongestSlotWait() const {
    const std::vector<int>& waits = gpr()->Tables().UnlockSlotCost.Time;
    return waits.empty() ? 0 : *std::max_element(waits.begin(), waits.end());
}

// Expects GD to be freshly reset, as it fills in only the fields whose first-run value differs
// from the default or depends on tables and clock.
void DataManager::LoadDataDefault() {
    GD.Gold = 400;
    GD.Gem = 0;
    if (UserProperties* properties = analytics()) {
        properties->SetUserProperty("stage_user", "sg1_0");
        properties->SetUserProperty("paid_user", "fish");
    }
    if (plat::Settings* settings = GameContext::Get().settings) settings->SetInt("paid_user", 0);
    const std::vector<double>& prices = gpr()->Tables().UnlockSlotCost.Price;
    GD.SlotUnlockedCount = FirstRunUnlockedSlotCount(prices);
    // Marking today as already counted keeps FinishLoad from running NewDay on a first run; the
    // missions then come from EnsureDailyMissions.
    GD.LastOnlineDay = TodayDayOfYear();
    GD.NewDayTimestamp = NowTimestamp();
}

// With `tut` true, as on pause and quit, the save also sets DoneHardTut, the flag ILoading reads
// to choose between resuming play and the tutorial.
void DataManager::Save(bool tut) {
    if (!DataLoaded) return;
    // Stamped on every save, so an absence is measured from the latest one.
    GD.TimeOffGame = NowTimestamp();
    if (tut && !GD.DoneHardTut) GD.DoneHardTut = true;
    GamePlayResource* resource = gpr();
    ApplySeasonalSaveRule(GD, DateTime::FromLocal(LocalNow()),
                          DateTime::FromLocal(resource->XmasDateStart),
                          DateTime::FromLocal(resource->XmasDateEnd));
    // Encoding on this thread fixes the contents: later changes to GD cannot reach bytes already
    // queued. File() also makes sure file_ exists before the next line takes its pointer.
    std::string bytes = EncodeSaveFile(GD, File().Key());
    // The job holds a plain pointer to the save file, which stays valid because the destructor
    // waits for the writer before file_ is destroyed. The lambda is mutable so that the bytes can
    // be moved out.
    SaveWriter().Submit([file = file_.get(), bytes = std::move(bytes)]() mutable {
        file->SaveEncoded(std::move(bytes));
    });
}

void DataManager::OnApplicationPause(bool paused) {
    NotificationController* notifications = NotificationController::Instance();
    if (paused) {
        notifications->CancelDisplayed();
        // Saving comes before the reminders, so TimeOffGame marks the moment of leaving and the
        // record is on disk before anything else is done.
        Save(true);
        WaitForSaves();  // the application may never come back
        CheckShowNotification();
        return;
    }
    notifications->CancelDisplayed();
    notifications->CancelAllNotification();
    // The platform reports one resume right after start-up; only later ones end an absence.
    if (!FirstLoad) {
        // True means that the start-up resume has been seen; from then on each resume settles an
        // absence.
        FirstLoad = true;
        return;
    }
    // A day may have turned while the game was away: its login reward follows the offline one.
    SetLastOnlineDay(TodayDayOfYear());
    CalcOfflineTime(NowTimestamp() - GD.TimeOffGame);
}

void DataManager::OnApplicationQuit() {
    Save(true);
    WaitForSaves();
    CheckShowNotification();
}

MissionBook DataManager::Missions() {
    return MissionBook(GD, gpr()->Tables());
}

void DataManager::CheckAndIncreaseDailyMission(DailyMissionRequest request, int plus) {
    // The run's tally takes the report as it comes, while the mission rules decide whether the
    // record counts it.
    missionReports_.CheckAndIncreaseDailyMission(request, plus);
    Missions().CheckAndIncreaseDailyMission(request, plus);
}

void DataManager::CheckAndIncreaseAchieKillMiniBoss() {
    missionReports_.CheckAndIncreaseAchieKillMiniBoss();
    Missions().CheckAndIncreaseAchieKillMiniBoss();
}

// Unlike the two reports above, this one and the three below go to the record only, not to the
// run's tally.
void DataManager::CheckAndIncreaseAchieGetPlant(int levelplant) {
    Missions().CheckAndIncreaseAchieGetPlant(levelplant);
}

void DataManager::CheckAndIncreaseAchieVictoryStage(int levelstage) {
    Missions().CheckAndIncreaseAchieVictoryStage(levelstage);
}

void DataManager::CheckAndIncreaseAchieUnlockSlot(int levelslot) {
    Missions().CheckAndIncreaseAchieUnlockSlot(levelslot);
}

void DataManager::CheckAndIncreaseAchieWatchVideoAds() {
    Missions().CheckAndIncreaseAchieWatchVideoAds();
}

// A new day also brings a new list of daily missions.
void DataManager::NewDay() {
    // Moves the mark that IsNewDay compares by calendar day. LastOnlineDay is left to
    // SetLastOnlineDay, which stores it after this returns.
    GD.NewDayTimestamp = NowTimestamp();
    GD.AdsShowCount = 0;
    GD.CanShowLoginReward = true;
    Missions().ResetDailyMissions(MissionRandom());
    GenerateBPGS();
}

// Gold is not saved here; a new amount reaches the disk with the next save.
void DataManager::SetGold(double value) {
    GD.Gold = value;
    OnGoldChange.Invoke();
}

// Listeners run before the save, so whatever they change in the record goes out in the same write.
void DataManager::SetGem(int value) {
    GD.Gem = value;
    OnGemChange.Invoke();
    Save(false);
}

void DataManager::SetHighestPlantLevel(int value) {
    GD.HighestPlantLevel = value;
    OnHighestPlantLevelChange.Invoke();
    Save(false);
}

void DataManager::SetCurrentStage(int value) {
    // Stages are indexed from 0, so the last one is 159: a value of 160 becomes 159.
    GD.CurrentStage = std::min(value, kStageCount - 1);
    GD.BrainShowPopup = 0;
    GD.GoldenKeyShowPopup = 0;
    Missions().EnsureDailyMissions(MissionRandom());
    Save(false);
}

// Days are told apart by their day of the year; a wall clock moved back must not bring the
// day's missions and video limit back, so a day is new only when it is also later than the
// last day counted.
bool DataManager::IsNewDay() const {
    // Example: on day 120 the clock is set back to 119. The days differ, but 119 is not later than
    // the day counted, so nothing resets. SetLastOnlineDay then stores 119, and on returning to
    // 120 the timestamp, still from day 120, again prevents a reset. At new year, day 1 differs
    // from 365 and its calendar day is later, so it is new. A timestamp of 0 or less means no day
    // was counted yet, and the differing day alone decides.
    if (TodayDayOfYear() == GD.LastOnlineDay) return false;
    return GD.NewDayTimestamp <= 0.0 || login_reward_track::CalendarDay(NowTimestamp()) >
                                            login_reward_track::CalendarDay(GD.NewDayTimestamp);
}

void DataManager::SetLastOnlineDay(int value) {
    // The test needs the previous LastOnlineDay, so it must come before the assignment.
    if (IsNewDay()) NewDay();
    GD.LastOnlineDay = value;
}

void DataManager::SetBrain(int value) {
    GD.Brain = value;
    OnBrainChange.Invoke();
}

void DataManager::SetKeyNew(int value) {
    GD.KeyNew = value;
    OnKeyNewChange.Invoke();
}

void DataManager::SetSeed(int value) {
    GD.Seed = value;
    OnSeedChange.Invoke();
}

// The booster countdown setters only notify: the game clock calls them every second, and a save
// each time would write the whole record once a second.
void DataManager::SetTimeAngry(int value) {
    GD.TimeAngry = value;
    OnTimeAngryChange.Invoke();
}

void DataManager::SetTimeFastGen(int value) {
    GD.TimeFastGen = value;
    OnTimeFastGenChange.Invoke();
}

void DataManager::SetTimeDoubleRich(int value) {
    GD.TimeDoubleRich = value;
    OnTimeDoubleRichChange.Invoke();
}

void DataManager::SetTimeAutoMerge(int value) {
    GD.TimeAutoMerge = value;
    OnTimeAutoMergeChange.Invoke();
}

void DataManager::SetTimeSlowDown(int value) {
    GD.TimeSlowDown = value;
    OnTimeSlowDownChange.Invoke();
}

// A change in the boosters held is saved at once but announced to no listener.
void DataManager::SetBoostAngry(int value) {
    GD.BoostAngry = value;
    Save(false);
}

void DataManager::SetBoostFastGen(int value) {
    GD.BoostFastGen = value;
    Save(false);
}

void DataManager::SetBoostDoubleRich(int value) {
    GD.BoostDoubleRich = value;
    Save(false);
}

void DataManager::SetBoostAutoMerge(int value) {
    GD.BoostAutoMerge = value;
    Save(false);
}

void DataManager::SetBoostSlowDown(int value) {
    GD.BoostSlowDown = value;
    Save(false);
}

}  // namespace sproutwar

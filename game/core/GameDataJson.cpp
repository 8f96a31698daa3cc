/*
 * Converts the player record to JSON and back by walking one list of fields per record type.
 * `VisitFields` hands each key and member to a visitor: `JsonWriter` stores the member under the
 * key, `JsonReader` looks the key up and overwrites the member if the value is usable. Nested
 * records and lists of records recurse through the same functions. Reading starts from a
 * default-constructed record and collects problems as text instead of stopping, so one damaged
 * value costs only its own field or list. The old record format takes the same path, followed by a
 * separate step for its date-time text.
 */
#include "game/core/GameDataJson.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/Log.h"

namespace sproutwar {

namespace {

using json_read::Json;

// Length a JSON array must have to replace a list field.
struct ListRule {
    // Both bounds are inclusive. They are checked only when reading; the writer ignores them.
    std::size_t minCount;
    std::size_t maxCount;
};
constexpr ListRule Exactly(std::size_t count) {
    return {count, count};
}
constexpr ListRule AtMost(std::size_t count) {
    return {0, count};
}
// The game keeps its open-ended lists short (ten days of history, a few milestones or
// missions); a list this long is damage, not progress.
constexpr ListRule kOpenListRule = AtMost(1000);

// Ignoring const lets one field list serve both directions: the writer passes a const record and
// the reader a mutable one.
template <typename R, typename T>
concept RecordOf = std::same_as<std::remove_const_t<R>, T>;

// The field lists below are the file format: one line per persisted field, in
// declaration order. Writing and reading both walk them, so the two cannot drift apart.

template <RecordOf<DailyMissionPlayerData> R, typename V>
void VisitFields(R& record, V& visitor) {
    // The key text is what ties a stored value to its member. Respelling a key makes the reader
    // treat values stored under the old spelling as absent, so the field silently keeps its
    // default.
    visitor.Field("ID", record.ID);
    visitor.Field("Done", record.Done);
    visitor.Field("Claim", record.Claim);
    visitor.Field("_Quantity", record._Quantity);
}

template <RecordOf<AchievementProgressPlayerData> R, typename V>
void VisitFields(R& record, V& visitor) {
    visitor.Field("Quantity", record.Quantity);
    visitor.Field("Done", record.Done);
    visitor.Field("Claim", record.Claim);
    visitor.Field("Show", record.Show);
}

template <RecordOf<AchievementPlayerData> R, typename V>
void VisitFields(R& record, V& visitor) {
    visitor.Field("AchieGetPlantHighestID", record.AchieGetPlantHighestID);
    visitor.Field("AchieGetPlantID1", record.AchieGetPlantID1);
    visitor.Field("AchieGetPlantID2", record.AchieGetPlantID2);
    visitor.Field("AchieGetPlantID3", record.AchieGetPlantID3);
    visitor.Field("AchieGetPlantStar1", record.AchieGetPlantStar1);
    visitor.Field("AchieGetPlantStar2", record.AchieGetPlantStar2);
    visitor.Field("AchieGetPlantStar3", record.AchieGetPlantStar3);
    visitor.Field("AchieVictoryStageID", record.AchieVictoryStageID);
    visitor.Field("AchieUnlockSlotID", record.AchieUnlockSlotID);
    visitor.Field("AchieKillMiniBossID", record.AchieKillMiniBossID);
    visitor.Field("AchieCompleteDailyMissionID", record.AchieCompleteDailyMissionID);
    visitor.Field("AchieWatchVideoAdsID", record.AchieWatchVideoAdsID);
    // The progress members are records themselves, so the visitor descends into their own field
    // list. A bad value in one is reported with its full path, such as
    // "Achievement.ProgressAchieGetPlant1.Done".
    visitor.Field("ProgressAchieGetPlant1", record.ProgressAchieGetPlant1);
    visitor.Field("ProgressAchieGetPlant2", record.ProgressAchieGetPlant2);
    visitor.Field("ProgressAchieGetPlant3", record.ProgressAchieGetPlant3);
    visitor.Field("ProgressVictoryStage", record.ProgressVictoryStage);
    visitor.Field("ProgressUnlockSlot", record.ProgressUnlockSlot);
    visitor.Field("ProgressKillMiniBoss", record.ProgressKillMiniBoss);
    visitor.Field("ProgressCompleteDailyMission", record.ProgressCompleteDailyMission);
    visitor.Field("ProgressWatchVideoAds", record.ProgressWatchVideoAds);
}

template <RecordOf<MonetizeUser> R, typename V>
void VisitFields(R& record, V& visitor) {
    visitor.Field("TotalWatch", record.TotalWatch);
    // `Date` is not visited, so an entry that has been written and read back holds the zero
    // date-time, whatever it held before.
    visitor.Field("InAppCount", record.InAppCount);
}

template <RecordOf<GameData> R, typename V>
void VisitFields(R& record, V& visitor) {
    visitor.Field("Gold", record.Gold);
    visitor.Field("Gem", record.Gem);
    visitor.Field("HighestPlantLevel", record.HighestPlantLevel);
    // A grid with even one entry too many or too few is refused, and the record keeps the grid its
    // constructor made.
    visitor.List("GridPlant", record.GridPlant, Exactly(kGridSlotCount));
    // A shorter array is accepted and replaces the whole vector without padding, so after a read
    // the vector can hold fewer than `kPlantLevelCount` entries, or none. The same goes for the
    // other lists with only an upper limit.
    visitor.List("PlantBuyCount", record.PlantBuyCount, AtMost(kPlantLevelCount));
    visitor.List("PlantVideoBuy", record.PlantVideoBuy, AtMost(kPlantLevelCount));
    visitor.Field("CurrentStage", record.CurrentStage);
    visitor.Field("SlotUnlockedCount", record.SlotUnlockedCount);
    visitor.Field("DronePlantBought", record.DronePlantBought);
    visitor.Field("TimeOffGame", record.TimeOffGame);
    visitor.Field("OfflineRewardCount", record.OfflineRewardCount);
    visitor.Field("Angrying", record.Angrying);
    visitor.Field("TimeAngry", record.TimeAngry);
    visitor.Field("FastGening", record.FastGening);
    visitor.Field("TimeFastGen", record.TimeFastGen);
    visitor.Field("DoubleRiching", record.DoubleRiching);
    visitor.Field("TimeDoubleRich", record.TimeDoubleRich);
    visitor.Field("AutoMergeing", record.AutoMergeing);
    visitor.Field("TimeAutoMerge", record.TimeAutoMerge);
    visitor.Field("SlowDowning", record.SlowDowning);
    visitor.Field("TimeSlowDown", record.TimeSlowDown);
    visitor.Field("SFXOn", record.SFXOn);
    visitor.Field("BGMOn", record.BGMOn);
    visitor.Field("VIBOn", record.VIBOn);
    visitor.Field("DoneHardTut", record.DoneHardTut);
    visitor.Field("DoneTrashTut", record.DoneTrashTut);
    visitor.Field("DoneAngryTut", record.DoneAngryTut);
    visitor.Field("AngryTutWave", record.AngryTutWave);
    visitor.Field("AngryTutStage", record.AngryTutStage);
    visitor.Field("DoneAngryTutStage", record.DoneAngryTutStage);
    visitor.Field("DoneFastGenTut", record.DoneFastGenTut);
    visitor.Field("DoneDoubleRichTut", record.DoneDoubleRichTut);
    visitor.Field("DoneSlowDownTut", record.DoneSlowDownTut);
    visitor.Field("DoneDoubleRichTutStage", record.DoneDoubleRichTutStage);
    visitor.Field("DoneAutoMergeTut", record.DoneAutoMergeTut);
    visitor.Field("FirstTimeUseAngry", record.FirstTimeUseAngry);
    visitor.Field("CountLoseShowBtn", record.CountLoseShowBtn);
    visitor.Field("ShowAutoMergeTut", record.ShowAutoMergeTut);
    visitor.Field("LastOnlineDay", record.LastOnlineDay);
    visitor.Field("NewDayTimestamp", record.NewDayTimestamp);
    visitor.Field("AdsShowCount", record.AdsShowCount);
    visitor.Field("AdsShowTime", record.AdsShowTime);
    visitor.Field("SkipGemAds", record.SkipGemAds);
    visitor.Field("AdsUseCount", record.AdsUseCount);
    visitor.Field("BoostAngry", record.BoostAngry);
    visitor.Field("BoostFastGen", record.BoostFastGen);
    visitor.Field("BoostDoubleRich", record.BoostDoubleRich);
    visitor.Field("BoostAutoMerge", record.BoostAutoMerge);
    visitor.Field("BoostSlowDown", record.BoostSlowDown);
    visitor.Field("BoughtStarterBoost", record.BoughtStarterBoost);
    visitor.Field("SaleStarterBoost", record.SaleStarterBoost);
    visitor.Field("TimeStarterBoost", record.TimeStarterBoost);
    visitor.Field("CanShowStarterBoost", record.CanShowStarterBoost);
    visitor.Field("CountLoseStarterBoost", record.CountLoseStarterBoost);
    visitor.Field("BoughtStaterBoostStage", record.BoughtStaterBoostStage);
    visitor.Field("CanShowRate", record.CanShowRate);
    visitor.Field("Rated", record.Rated);
    visitor.Field("ShowRateCount", record.ShowRateCount);
    visitor.Field("WinForShowRateCount", record.WinForShowRateCount);
    visitor.Field("CountWatchFreeGem", record.CountWatchFreeGem);
    visitor.Field("TimeWatchFreeGem", record.TimeWatchFreeGem);
    visitor.Field("CountWatchFreeGemMoneyTree", record.CountWatchFreeGemMoneyTree);
    visitor.Field("TimeWatchFreeGemMoneyTree", record.TimeWatchFreeGemMoneyTree);
    visitor.Field("TotalInApp", record.TotalInApp);
    visitor.Field("PermRemoveAds", record.PermRemoveAds);
    visitor.Field("AdsShowCountRemoveAds", record.AdsShowCountRemoveAds);
    visitor.Field("ValueGemPackBought", record.ValueGemPackBought);
    visitor.Field("TimeUnlockSlot", record.TimeUnlockSlot);
    visitor.Field("AutoPlantBornCount", record.AutoPlantBornCount);
    visitor.Field("GoldenPlantBorn", record.GoldenPlantBorn);
    visitor.Field("GoldenPlantTime", record.GoldenPlantTime);
    visitor.Field("ValueBoostLoseCount", record.ValueBoostLoseCount);
    visitor.Field("ValueBoostBoughtHigher", record.ValueBoostBoughtHigher);
    visitor.Field("TrackingLoseCount", record.TrackingLoseCount);
    visitor.Field("CanShowLoginReward", record.CanShowLoginReward);
    visitor.Field("TimeLoginReward", record.TimeLoginReward);
    visitor.Field("LoginRewardDay7", record.LoginRewardDay7);
    visitor.Field("LoginRewardDay30", record.LoginRewardDay30);
    visitor.Field("FirstShowLoginReward", record.FirstShowLoginReward);
    visitor.Field("X2WinRewardCount", record.X2WinRewardCount);
    visitor.Field("X2UnlockPlantRewardCount", record.X2UnlockPlantRewardCount);
    visitor.List("DailyMission", record.DailyMission, kOpenListRule);
    visitor.Field("Achievement", record.Achievement);
    visitor.Field("XmasPack1", record.XmasPack1);
    visitor.Field("XmasPack2", record.XmasPack2);
    visitor.Field("XmasPack3", record.XmasPack3);
    visitor.List("MonetizeUserData", record.MonetizeUserData, kOpenListRule);
    // Enumeration fields are stored as integers and checked against `EnumValueCount` when read, so
    // adding an enumerator also means raising that count, or its stored value will be refused.
    visitor.Field("MonetizeUserType", record.MonetizeUserType);
    visitor.Field("LastIAPType", record.LastIAPType);
    visitor.Field("BestTotalDamage", record.BestTotalDamage);
    visitor.Field("EventActivatedType", record.EventActivatedType);
    visitor.Field("EventShowSessionType", record.EventShowSessionType);
    visitor.Field("EventActivaedTimestamp", record.EventActivaedTimestamp);
    visitor.Field("Brain", record.Brain);
    visitor.Field("BrainCycleCount", record.BrainCycleCount);
    visitor.List("BrainMilestones", record.BrainMilestones, kOpenListRule);
    visitor.Field("CurrentBrainMilestone", record.CurrentBrainMilestone);
    visitor.Field("BrainCycleRewardType", record.BrainCycleRewardType);
    // One quantity per reward kind. Changing `kCycleRewardKindCount` makes arrays stored with the
    // old length unusable, and they fall back to the default.
    visitor.List("BrainCycleRewardQty", record.BrainCycleRewardQty, Exactly(kCycleRewardKindCount));
    visitor.Field("BrainShowPopup", record.BrainShowPopup);
    visitor.Field("BonusBrainCycleRewardType", record.BonusBrainCycleRewardType);
    visitor.Field("BonusBrainTimestamp", record.BonusBrainTimestamp);
    visitor.Field("BonusBrainCycleRewardQty", record.BonusBrainCycleRewardQty);
    visitor.Field("BrainSpinUse", record.BrainSpinUse);
    visitor.Field("BrainSpinCount", record.BrainSpinCount);
    visitor.Field("BrainSpinCountTimestamp", record.BrainSpinCountTimestamp);
    visitor.Field("KeyNew", record.KeyNew);
    visitor.Field("GoldenKeyShowPopup", record.GoldenKeyShowPopup);
    visitor.Field("Seed", record.Seed);
    visitor.Field("SeedCycleCount", record.SeedCycleCount);
    visitor.List("SeedMilestones", record.SeedMilestones, kOpenListRule);
    visitor.Field("CurrentSeedMilestone", record.CurrentSeedMilestone);
    visitor.Field("SeedCycleRewardType", record.SeedCycleRewardType);
    visitor.List("SeedCycleRewardQty", record.SeedCycleRewardQty, Exactly(kCycleRewardKindCount));
    visitor.Field("SeedShowPopup", record.SeedShowPopup);
    visitor.Field("BoughtGoldenSeedPack", record.BoughtGoldenSeedPack);
    visitor.Field("SeedTimestamp", record.SeedTimestamp);
    visitor.Field("GoldenSeedTut", record.GoldenSeedTut);
    visitor.List("abUseCount", record.abUseCount, kOpenListRule);
    visitor.List("fgUseCount", record.fgUseCount, kOpenListRule);
    visitor.List("drUseCount", record.drUseCount, kOpenListRule);
    visitor.List("amUseCount", record.amUseCount, kOpenListRule);
    visitor.List("slUseCount", record.slUseCount, kOpenListRule);
    visitor.Field("abDayUse", record.abDayUse);
    visitor.Field("fgDayUse", record.fgDayUse);
    visitor.Field("drDayUse", record.drDayUse);
    visitor.Field("amDayUse", record.amDayUse);
    visitor.Field("slDayUse", record.slDayUse);
    visitor.Field("BoosterPartyCount", record.BoosterPartyCount);
    visitor.Field("GemStormPackBought", record.GemStormPackBought);
    visitor.Field("BPGSTimestamp", record.BPGSTimestamp);
    visitor.Field("BPGSShowBP", record.BPGSShowBP);
    visitor.Field("FreeGemTimestamp", record.FreeGemTimestamp);
    visitor.Field("HarvestBuyCount", record.HarvestBuyCount);
    visitor.Field("HarvestPackIndex", record.HarvestPackIndex);
    visitor.Field("HarvestTimestamp", record.HarvestTimestamp);
    visitor.Field("ESeedBuyCount", record.ESeedBuyCount);
    visitor.Field("ESeedTimestamp", record.ESeedTimestamp);
    visitor.List("ChapterMilestones", record.ChapterMilestones, kOpenListRule);
    visitor.Field("UnclaimedGold", record.UnclaimedGold);
    visitor.Field("UnclaimedGem", record.UnclaimedGem);
    visitor.List("UnclaimedBoosters", record.UnclaimedBoosters, Exactly(kUnclaimedBoosterKinds));
    // The writer does not apply this limit, so code that adds entries has to keep the list within
    // `kGrantedPurchasesKept`. A longer list is written in full but refused as a whole on the next
    // read; it is not trimmed.
    visitor.List("GrantedPurchases", record.GrantedPurchases, AtMost(kGrantedPurchasesKept));
}

// Below this magnitude every integral double is exact as a 64-bit integer, and the library
// would print it as "400.0"; above it the library's exponent form ("1e+15") has no fraction.
constexpr double kPlainIntegerLimit = 1e15;

// Turns 400.0 into the integer 400, while 0.5 and 1e15 stay doubles. The finiteness and magnitude
// tests come before the cast because converting a NaN, an infinity or a too large double to a
// 64-bit integer is undefined. Negative zero becomes plain 0.
Json NumberValue(double value) {
    if (std::isfinite(value) && std::fabs(value) < kPlainIntegerLimit &&
        std::trunc(value) == value) {
        return static_cast<std::int64_t>(value);
    }
    return value;
}

// The float's shortest text, carried as the double that text denotes, so the library prints
// the same short text. For a few floats (7.038531e-26 is one) that double narrows to the
// neighbouring float; those keep their exact value, which always reads back identically.
Json FloatValue(float value) {
    // `to_chars` writes no terminating zero, so the text ends at `written.ptr` and that pointer
    // bounds the parse below. For 0.1f the text is "0.1", which parses to the double 0.1; widening
    // the float directly would give 0.10000000149011612.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0.0;
    std::from_chars(text, written.ptr, shortest);
    // Checks the round trip by narrowing back to float. On a mismatch the float is widened
    // exactly, trading the short text for the right value.
    if (static_cast<float>(shortest) != value) shortest = value;
    return NumberValue(shortest);
}

// Builds the JSON object of one record, keys in visiting order.
class JsonWriter {
  public:
    // Keeps a reference, so the target object must outlive the writer.
    explicit JsonWriter(Json& object) : object_(object) {}

    template <typename T>
    void Field(const char* key, const T& value) {
        object_[key] = ToValue(value);
    }

    // The rule is accepted and left unused so that `VisitFields` can make the same call on a
    // writer and on a reader.
    template <typename T>
    void List(const char* key, const std::vector<T>& values, ListRule) {
        // Starting from an explicit array makes an empty vector come out as `[]`, which the
        // reader's array test accepts.
        Json array = Json::array();
        for (const auto& value : values) array.push_back(ToValue(value));
        object_[key] = std::move(array);
    }

  private:
    // One overload per stored type. Float has its own so that it is not promoted to double and
    // written with its long tail of digits, and bool has its own so that it stays true or false. A
    // field of another arithmetic type, such as a 64-bit integer, makes the call ambiguous and
    // fails to compile until an overload is added.
    static Json ToValue(double value) { return NumberValue(value); }
    static Json ToValue(float value) { return FloatValue(value); }
    static Json ToValue(int value) { return value; }
    static Json ToValue(bool value) { return value; }
    static Json ToValue(const std::string& value) { return value; }

    // Stores the enumerator's number, for example 2 for `EventActivatedType::GoldenKey`.
    template <typename E>
    requires std::is_enum_v<E>
    static Json ToValue(E value) { return static_cast<int>(value); }

    // Handles nested records by running a fresh writer over a new object. `std::string` is a class
    // too, but the non-template overload above is preferred for it. A class without a
    // `VisitFields` overload does not compile here.
    template <typename R>
    requires std::is_class_v<R>
    static Json ToValue(const R& record) {
        Json object = Json::object();
        JsonWriter writer(object);
        VisitFields(record, writer);
        return object;
    }

    Json& object_;
};

// What an unusable value looked like, short enough for a log line.
std::string Describe(const Json& value) {
    constexpr std::size_t kMaxShown = 40;
    // Arrays and objects are summarised before anything is dumped, so a huge damaged list is not
    // turned into text just to be cut down to 40 characters.
    if (value.is_array()) return "an array of " + std::to_string(value.size()) + " entries";
    if (value.is_object()) return "an object";
    std::string text = json_read::Dump(value);
    if (text.size() > kMaxShown) text = text.substr(0, kMaxShown) + "...";
    return text;
}

std::string Describe(ListRule rule) {
    // Only the two forms built by `Exactly` and `AtMost` are worded. A rule with a non-zero
    // minimum below its maximum would need a wording of its own, because "at most" would hide the
    // lower bound.
    if (rule.minCount == rule.maxCount) {
        return "an array of exactly " + std::to_string(rule.maxCount) + " entries";
    }
    return "an array of at most " + std::to_string(rule.maxCount) + " entries";
}

template <typename T>
std::string Expectation() {
    // Names what the numeric `Read` accepts, for use in problem lines. The last branch is meant
    // for double; a further integer type would need its own branch to be described correctly.
    if constexpr (std::is_same_v<T, bool>)
        return "true or false";
    else if constexpr (std::is_same_v<T, int>)
        return "a 32-bit integer";
    else if constexpr (std::is_same_v<T, float>)
        return "a finite number in float range";
    else
        return "a finite number";
}

template <typename T>
bool IsFinite(T number) {
    // Integers and bool have no infinity or NaN, so only floating-point types are tested.
    if constexpr (std::is_floating_point_v<T>)
        return std::isfinite(number);
    else
        return true;
}

// Fills one record from a JSON object; absent keys are skipped, unusable values are
// reported and leave the field as it was.
class JsonReader {
  public:
    // `prefix` is empty for the outermost record and ends in a dot for nested ones, so that prefix
    // plus key gives the full path. The JSON object and the problem list are held by reference and
    // must outlive the reader.
    JsonReader(const Json& object, std::string prefix, std::vector<std::string>& problems)
        : object_(object), prefix_(std::move(prefix)), problems_(problems) {}

    template <typename T>
    void Field(const char* key, T& target) {
        // The outcome of `Read` can be dropped here: on failure the problem is already recorded
        // and the target still has its earlier value.
        if (const Json* value = json_read::Find(object_, key)) Read(*value, target, prefix_ + key);
    }

    // A list is replaced whole or not at all, so a damaged list never half-replaces a good one.
    template <typename T>
    void List(const char* key, std::vector<T>& target, ListRule rule) {
        const Json* value = json_read::Find(object_, key);
        if (value == nullptr) return;
        const std::string path = prefix_ + key;
        // The array test has to come first, because an object also has a size and could match the
        // length rule by its number of members.
        if (!value->is_array() || value->size() < rule.minCount || value->size() > rule.maxCount) {
            Problem(path, Describe(rule), *value);
            return;
        }
        std::vector<T> items;
        items.reserve(value->size());
        for (std::size_t i = 0; i < value->size(); ++i) {
            // Each entry starts from its type's defaults, so keys absent from a stored entry get
            // those defaults and nothing carries over from the list being replaced.
            T item{};
            // The first unusable entry abandons the list, and its problem line carries the index,
            // as in "GridPlant[3]". Later entries are not looked at.
            if (!Read((*value)[i], item, path + "[" + std::to_string(i) + "]")) return;
            items.push_back(std::move(item));
        }
        target = std::move(items);
    }

  private:
    // Non-finite numbers (a text like 1e400) are refused: the file cannot hold them, so
    // accepting one would lose the field at the next save.
    template <typename T>
    requires std::is_arithmetic_v<T>
    bool Read(const Json& value, T& target, const std::string& path) {
        // The number is read into a local and copied only after both tests, so `target` keeps its
        // value if either one fails.
        T number{};
        if (!json_read::ReadValue(value, number) || !IsFinite(number)) {
            return Problem(path, Expectation<T>(), value);
        }
        target = number;
        return true;
    }

    bool Read(const Json& value, std::string& target, const std::string& path) {
        if (!value.is_string()) return Problem(path, "a text", value);
        target = value.get<std::string>();
        return true;
    }

    template <typename E>
    requires std::is_enum_v<E>
    bool Read(const Json& value, E& target, const std::string& path) {
        // The range is checked on the plain integer before the cast, since casting an unchecked
        // number could yield a value that no enumerator names. `E{}` merely selects the right
        // `EnumValueCount` overload. That count is 4 for `EventActivatedType`, so 0 to 3 pass and
        // 4 is reported as "expected 0..3". This works only while enumerators run from 0 without
        // gaps.
        int raw = 0;
        if (!json_read::ReadValue(value, raw) || raw < 0 || raw >= EnumValueCount(E{})) {
            return Problem(path, "0.." + std::to_string(EnumValueCount(E{}) - 1), value);
        }
        target = static_cast<E>(raw);
        return true;
    }

    template <typename R>
    requires std::is_class_v<R>
    bool Read(const Json& value, R& target, const std::string& path) {
        if (!value.is_object()) return Problem(path, "an object", value);
        // The nested reader shares the problem list, so problems from every depth end up together
        // in visiting order.
        JsonReader nested(value, path + ".", problems_);
        VisitFields(target, nested);
        // Returns true even if some nested fields were unusable. Those fields keep their defaults
        // and are reported, so a list entry with one bad member stays in its list, while an entry
        // that is not an object makes the whole list fail.
        return true;
    }

    // Returns false in every case so that a `Read` can record the problem and fail in one
    // statement. A line reads like "Achievement: expected an object, found 5".
    bool Problem(const std::string& path, const std::string& expected, const Json& found) {
        problems_.push_back(path + ": expected " + expected + ", found " + Describe(found));
        return false;
    }

    const Json& object_;
    std::string prefix_;
    std::vector<std::string>& problems_;
};

// `TimeOffline` is not in the field list, so it is read here on its own. Each of the three
// failures adds one problem and leaves the field unchanged, which after `FromJson` means the zero
// date-time.
void ReadTimeOfflineText(const Json& json, GameData& record, std::vector<std::string>& problems) {
    const Json* value = json_read::Find(json, "TimeOffline");
    std::string text;
    if (value == nullptr) {
        // Absence is reported here, unlike for the listed fields, where an absent key is skipped
        // in silence.
        problems.push_back("TimeOffline: missing");
    } else if (!json_read::ReadValue(*value, text)) {
        problems.push_back("TimeOffline: expected a date-time text, found " + Describe(*value));
    } else if (std::optional<DateTime> time = ParseDateTimeText(text)) {
        record.TimeOffline = *time;
    } else {
        problems.push_back("TimeOffline: unreadable date-time text " + Describe(*value));
    }
}

}  // namespace

// Only members named in the field lists reach the object, so a new member of `GameData` is not
// saved until it is given a line there.
Json ToJson(const GameData& record) {
    Json object = Json::object();
    JsonWriter writer(object);
    VisitFields(record, writer);
    return object;
}

std::string ToJsonText(const GameData& record) {
    return json_read::Dump(ToJson(record));
}

GameData FromJson(const Json& json, std::vector<std::string>* problems) {
    // Problems are collected locally so that the reader has somewhere to put them even when the
    // caller passes null.
    std::vector<std::string> found;
    GameData record;
    if (json.is_object()) {
        JsonReader reader(json, "", found);
        VisitFields(record, reader);
    } else {
        // Anything but an object yields a fully default record and this single problem, so a
        // caller that passes no list cannot tell this case from an empty object.
        found.push_back("record: expected a JSON object, found " + Describe(json));
    }
    // Appends and keeps what the caller's list already held, so one list can gather the problems
    // of several reads.
    if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
    return record;
}

GameData FromOldJson(const Json& json, std::vector<std::string>* problems) {
    std::vector<std::string> found;
    GameData record = FromJson(json, &found);
    // When `json` is not an object, `FromJson` has already reported it; the test avoids a second,
    // misleading "TimeOffline: missing" line.
    if (json.is_object()) ReadTimeOfflineText(json, record, found);
    if (problems != nullptr) problems->insert(problems->end(), found.begin(), found.end());
    return record;
}

std::optional<GameData> ReadOldRecordText(std::string_view text) {
    std::string error;
    std::optional<Json> json = json_read::Parse(text, &error);
    // Two failures meet here: text that does not parse, where `error` is logged, and valid JSON of
    // another kind such as `[1]`, where the value found is described instead.
    if (!json || !json->is_object()) {
        eng::LogError("Old player record unreadable: " +
                      (json ? "expected a JSON object, found " + Describe(*json) : error));
        return std::nullopt;
    }
    std::vector<std::string> problems;
    GameData record = FromOldJson(*json, &problems);
    // Damage inside the object is only logged and the record is still returned. The caller does
    // not receive the problems, so an unknown `TimeOffline` shows only as the zero date-time.
    for (const std::string& problem : problems) eng::LogWarning("Old player record: " + problem);
    return record;
}

}  // namespace sproutwar

// DataManager's clocks, offline settlement, reminders and application lifecycle.
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Log.h"
#include "game/config/GamePlayResource.h"
#include "game/core/CounterMath.h"
#include "game/core/DataManager.h"
#include "game/core/MessageManager.h"
#include "game/core/NotificationController.h"
#include "game/core/OfflineRewardOffer.h"
#include "game/core/RecordHost.h"
#include "game/core/ToolHelper.h"
#include "game/tools/GameContext.h"
#include "game/tools/ServiceRegistry.h"
#include "platform/Clock.h"

namespace sproutwar {

namespace {

constexpr double kSecondsPerHour = 3600.0;
constexpr double kSecondsPerDay = 86400.0;
// Absences pay from one minute up to six hours, measured in units of five minutes: 60 seconds make
// 0.2 units and 21600 make 72.
constexpr float kMinOfflineSeconds = 60.0f;
constexpr float kMaxOfflineSeconds = 21600.0f;
constexpr float kOfflineUnitSeconds = 300.0f;

// Picks one entry at random, or the first when the scene has no random engine. N must be at least
// 1, because the upper bound N - 1 is inclusive. The result points at the caller's text, which has
// to outlive its use.
template <size_t N>
const char* Pick(const std::array<const char*, N>& choices) {
    std::mt19937* random = GameContext::Get().random;
    if (!random) return choices[0];
    return choices[std::uniform_int_distribution<size_t>(0, N - 1)(*random)];
}

}  // namespace

// Each change sends the new countdown text, so the real-time clock refreshes the label once a
// second.
void DataManager::SetTimeStarterBoost(int value) {
    GD.TimeStarterBoost = value;
    MessageManager::Instance()->SendMessage(
        Message(RookMessageType::OnChangeText, {std::any(TypeTextChange::onTextStarterBoost),
                                                std::any(ToolHelper::CountdownText(value))}));
}

// The last video a cool-down window allows starts the cool-down.
void DataManager::SetCountWatchFreeGem(int value) {
    GD.CountWatchFreeGem = value;
    // Only a count that lands exactly on the limit starts the 300 seconds. Resetting the count to
    // 0 after a cool-down therefore does not start another one while the limit is above 0.
    if (value == gpr()->Tables().AdsConfig.MaxFreeGemAds)
        GD.TimeWatchFreeGem = kFreeGemCooldownSeconds;
}

void DataManager::SetCountWatchFreeGemMoneyTree(int value) {
    GD.CountWatchFreeGemMoneyTree = value;
    if (value == gpr()->Tables().AdsConfig.MaxFreeGemAds)
        GD.TimeWatchFreeGemMoneyTree = kFreeGemCooldownSeconds;
}

void DataManager::StartUpdateTimer() {
    RestartRoutine(updateTimer, IUpdateTimer());
}

void DataManager::StartUpdateTimerRealTime() {
    RestartRoutine(updateTimerRealTime, IUpdateTimerRealTime());
}

eng::Routine DataManager::IUpdateTimer() {
    for (;;) {
        // The step comes before the wait, so one second is counted as soon as the loop first runs.
        GameClockStep();
        co_await eng::WaitGame(1.0);
    }
}

eng::Routine DataManager::IUpdateTimerRealTime() {
    for (;;) {
        RealClockStep();
        co_await eng::WaitReal(1.0);
    }
}

// Counts the running boosters down by one second. A booster's flag is cleared one step after its
// countdown ends: a value of 1 becomes 0 in this step, and the next step finds 0 with the flag
// still set and switches it off. Since the flag is then false, the ending is handled once.
void DataManager::GameClockStep() {
    if (GD.TimeAngry > 0) {
        SetTimeAngry(GD.TimeAngry - 1);
    } else if (GD.Angrying) {
        GD.Angrying = false;
        // Of the boosters here, only this one has to tell the host that it ended.
        if (RecordHost* host = ServiceRegistry::Current().Find<RecordHost>()) host->StopAngry();
    }
    if (GD.TimeDoubleRich > 0)
        SetTimeDoubleRich(GD.TimeDoubleRich - 1);
    else if (GD.DoubleRiching)
        GD.DoubleRiching = false;
    if (GD.TimeAutoMerge > 0)
        SetTimeAutoMerge(GD.TimeAutoMerge - 1);
    else if (GD.AutoMergeing)
        GD.AutoMergeing = false;
    if (GD.TimeSlowDown > 0)
        SetTimeSlowDown(GD.TimeSlowDown - 1);
    else if (GD.SlowDowning)
        GD.SlowDowning = false;
}

void DataManager::RealClockStep() {
    if (!GD.BoughtStarterBoost && GD.TimeStarterBoost > 0) {
        SetTimeStarterBoost(GD.TimeStarterBoost - 1);
        // At zero a new cycle of 259200 seconds, three days, begins. The message goes out only
        // when the sale was closed until now, so an open sale is not announced again.
        if (GD.TimeStarterBoost == 0) {
            GD.TimeStarterBoost = kStarterBoostCycleSeconds;
            if (!GD.SaleStarterBoost) {
                GD.SaleStarterBoost = true;
                MessageManager::Instance()->SendMessage(
                    Message(RookMessageType::OnCheckStarterBoost));
            }
        }
    }
    // The decrement runs only above 0, so the idle value -1 stays put. When 1 becomes 0, the wait
    // returns to -1 and the video count to 0, which opens a new window.
    if (GD.TimeWatchFreeGem > 0 && --GD.TimeWatchFreeGem == 0) {
        GD.TimeWatchFreeGem = -1;
        SetCountWatchFreeGem(0);
    }
    if (GD.TimeWatchFreeGemMoneyTree > 0 && --GD.TimeWatchFreeGemMoneyTree == 0) {
        GD.TimeWatchFreeGemMoneyTree = -1;
        SetCountWatchFreeGemMoneyTree(0);
    }
    if (GD.TimeUnlockSlot > 0) --GD.TimeUnlockSlot;
    // -1 and -2 are resting values, and any other value at or below 0 is a wait that has just
    // ended. A countdown of 1 drops to 0 and becomes -2 within the same step, so the slot is
    // refreshed once. A 0 left by CalcOfflineTime is completed here too.
    if (GD.TimeUnlockSlot <= 0 && GD.TimeUnlockSlot != -1 && GD.TimeUnlockSlot != -2) {
        GD.TimeUnlockSlot = -2;
        RefreshOpeningSlot();
    }
}

void DataManager::RefreshOpeningSlot() {
    if (RecordHost* host = ServiceRegistry::Current().Find<RecordHost>())
        host->RefreshOpeningSlot(GD.SlotUnlockedCount);
}

void DataManager::PayOfflineReward(double amount) {
    eng::Log("Offline reward: " + ToolHelper::FormatDouble(amount));
    // When an offer service is present the amount is handed to it and the wallet is left alone, so
    // the gold is not credited twice. Otherwise it is credited directly.
    if (OfflineRewardOffer* offer = ServiceRegistry::Current().Find<OfflineRewardOffer>()) {
        offer->OfferOfflineReward(amount);
        return;
    }
    CoinOrigin origin;
    origin.show = true;
    wallet_.Credit({Currency::Gold, amount, MoneyReason::OfflineReward, origin});
}

// An absence of 1000 seconds makes 3.33 units: the gold is 3.33 times the base price and 3 plants
// are added. One of 30000 seconds is capped at 21600 for gold and plants, giving 72 of each unit,
// but the countdowns further down lose the full 30000. Under 60 seconds nothing is paid or grown,
// yet the countdowns still move.
void DataManager::CalcOfflineTime(double time) {
    float clamped = std::clamp(static_cast<float>(time), kMinOfflineSeconds, kMaxOfflineSeconds);
    float units = static_cast<float>(static_cast<int>(clamped)) / kOfflineUnitSeconds;
    const std::vector<PlantData>& plants = gpr()->Tables().PlantDatas;
    int quickBuy = QuickBuyLevelPlant();
    // A level beyond the plant table is priced at 0 instead of being read past the end.
    double basePrice = quickBuy < static_cast<int>(plants.size()) ? plants[quickBuy].CostBase : 0.0;

    OfflineRewardOffered = 0.0;
    // Tests the raw time, because the clamped value is at least 60 even after a shorter absence.
    if (time >= kMinOfflineSeconds) {
        OfflineRewardOffered = basePrice * units;
        PayOfflineReward(OfflineRewardOffered);
    } else if (gpr()->RemoteNoti) {
        if (auto* offer = ServiceRegistry::Current().Find<OfflineRewardOffer>())
            offer->OfferPushGift();
    }
    const int grown = time >= kMinOfflineSeconds ? static_cast<int>(units) : 0;
    RecordHost* host = ServiceRegistry::Current().Find<RecordHost>();
    // The level is asked for again before each plant, so it follows any change the previous plant
    // made to the record. Without a host no plant is added.
    for (int i = 0; i < grown && host; ++i) host->AddOfflinePlant(AutoLevelPlant());

    // Rounds down, so -90.5 becomes -91, and subtracting a negative absence lengthens a countdown.
    const int whole = counter_math::WholeSeconds(time);
    if (!GD.BoughtStarterBoost && GD.TimeStarterBoost > 0) {
        // A clock set back gives a negative absence; the sale still comes within its cycle.
        SetTimeStarterBoost(std::min(counter_math::Subtract(GD.TimeStarterBoost, whole),
                                     kStarterBoostCycleSeconds));
        // With 1000 seconds left and 3600 away the result is -2600: the sale opens and a full
        // cycle starts, without carrying the excess over.
        if (GD.TimeStarterBoost <= 0) {
            GD.TimeStarterBoost = kStarterBoostCycleSeconds;
            GD.SaleStarterBoost = true;
        }
    }
    // Resting values are skipped. With 600 seconds left and 900 away the result is -300, so the
    // slot opens here.
    if (GD.TimeUnlockSlot > 0) {
        GD.TimeUnlockSlot = counter_math::Subtract(GD.TimeUnlockSlot, whole);
        // Exactly zero is completed by the next real-time step.
        if (GD.TimeUnlockSlot < 0) {
            GD.TimeUnlockSlot = -2;
            RefreshOpeningSlot();
        }
    }
    const int maxFreeGemAds = gpr()->Tables().AdsConfig.MaxFreeGemAds;
    if (GD.TimeWatchFreeGem > 0)
        GD.TimeWatchFreeGem = counter_math::Subtract(GD.TimeWatchFreeGem, whole);
    // The count check separates a finished cool-down from an idle one: -1 with videos still left
    // keeps its count, while a count at the limit with no wait left starts a new window.
    if (GD.TimeWatchFreeGem <= 0 && GD.CountWatchFreeGem >= maxFreeGemAds) {
        GD.TimeWatchFreeGem = -1;
        SetCountWatchFreeGem(0);
    }
    if (GD.TimeWatchFreeGemMoneyTree > 0)
        GD.TimeWatchFreeGemMoneyTree = counter_math::Subtract(GD.TimeWatchFreeGemMoneyTree, whole);
    if (GD.TimeWatchFreeGemMoneyTree <= 0 && GD.CountWatchFreeGemMoneyTree >= maxFreeGemAds) {
        GD.TimeWatchFreeGemMoneyTree = -1;
        SetCountWatchFreeGemMoneyTree(0);
    }
    // Moves the mark forward by the absence. When `time` is the span since TimeOffGame, the
    // distance between mark and clock is the same as when the player left, so time away does not
    // use it up.
    GD.SeedTimestamp += time;
}

void DataManager::CheckShowNotification() {
    NotificationController* notifications = NotificationController::Instance();
    // Clears the earlier schedule first, so that leaving the game repeatedly does not pile up
    // duplicate reminders.
    notifications->CancelAllNotification();
    const plat::LocalDateTime now = LocalNow();
    plat::LocalDateTime midnight = now;
    // Local midnight is the base from which the event and daily reminders count their hours.
    midnight.hour = midnight.minute = midnight.second = 0;
    midnight.fraction = 0.0;
    const double todayStart = midnight.SecondsSince2000();
    const PushNotificationOnOff& push = gpr()->Tables().PushNotificationOnOff;
    if (push.eventPush) ScheduleEventReminder(now, todayStart);
    if (push.offlinePush) ScheduleComeBackReminder(now.SecondsSince2000());
    if (push.noonPush) ScheduleDailyRewardReminders(todayStart);
}

void DataManager::ScheduleEventReminder(const plat::LocalDateTime& now, double todayStart) {
    const std::vector<EventMultiplier>& events = gpr()->Tables().EventConfig.multipliers;
    // The type counts from 1 with None apart, so type 1 reads entry 0. A type outside the table
    // schedules nothing.
    int entry = static_cast<int>(GD.EventActivatedType) - 1;
    if (GD.EventActivatedType == EventActivatedType::None || entry < 0 ||
        entry >= static_cast<int>(events.size()))
        return;
    if (GD.EventActivaedTimestamp - now.SecondsSince2000() <= 24.0) return;
    // Held in a named string because the title array keeps only a pointer into it; a temporary
    // would be gone before the title is sent.
    const std::string opening = "🔥🔥 " + events[entry].name + " event is Now Opening!";
    const std::array<const char*, 2> titles = {opening.c_str(),
                                               "👋👋 Knock Knock!!! Are you free Now?"};
    const std::array<const char*, 2> texts = {"👉 JOIN event, VICTORY and CLAIM gift! 🎁",
                                              "💝 Cool EVENT are waiting for you! 💝"};
    const char* title = Pick(titles);
    const char* text = Pick(texts);
    // Aims at the next 8:00: at 7:59 that is today, and from 8:00 on, 32 hours after midnight is
    // 8:00 tomorrow.
    double fireAt = todayStart + (now.hour < 8 ? 8.0 : 32.0) * kSecondsPerHour;
    NotificationController::Instance()->SendNotification(title, text,
                                                         plat::FromSecondsSince2000(fireAt));
}

void DataManager::ScheduleComeBackReminder(double now) {
    static const std::array<const char*, 3> kTitles = {
        "🤗 We miss you!", "🎁 Available cool gift!", "🤜  Do not give up! 🤛"};
    // Fires half an hour after the time passed in, which is when the reminders are scheduled.
    NotificationController::Instance()->SendNotification(
        Pick(kTitles), "🎁 A small gift is available for you. 🔥 PLAY and GET it now!",
        plat::FromSecondsSince2000(now + 30.0 * 60.0));
}

void DataManager::ScheduleDailyRewardReminders(double todayStart) {
    static const std::array<const char*, 2> kTitles = {"🎁 Daily Reward is available",
                                                       "🎁 Daily Bonus"};
    static const std::array<const char*, 2> kTexts = {
        "🎁 Go get your Daily Reward now 🔥 PLAY and GET it now!",
        "🔥 There is still enough time for you get Daily Reward🎁"};
    static const std::array<int, 7> kDaysAhead = {1, 2, 3, 6, 7, 8, 9};
    for (int days : kDaysAhead) {
        // 35.5 hours after today's midnight is 11:30 tomorrow, so the 1 in the list means tomorrow
        // and 9 means 11:30 nine days ahead. Title and text are drawn separately for each
        // reminder.
        double fireAt = todayStart + (days - 1) * kSecondsPerDay + 35.5 * kSecondsPerHour;
        const char* title = Pick(kTitles);
        const char* text = Pick(kTexts);
        NotificationController::Instance()->SendNotification(title, text,
                                                             plat::FromSecondsSince2000(fireAt));
    }
}

}  // namespace sproutwar

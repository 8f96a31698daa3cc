/*
 * Keeps two kinds of rewarded-video button in step with their limits. For both, `Check` first
 * stops any running countdown, then sets the button and starts a once-a-second countdown if the
 * limit is reached. The daily button counts towards local midnight and only rewrites its label.
 * The free-gem button watches counters in the game record and runs `Check` again once videos are
 * left.
 */
#include "game/ui/AdsButtonControllers.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/online/TrackingController.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"

namespace sproutwar {

namespace {

constexpr int kSecondsPerDay = 86400;

const AdsConfig& Config() {
    return BehaviourCore::gpr()->Tables().AdsConfig;
}

void SetText(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

void SetShown(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

std::string AvailableIn() {
    return Language::GetKey(AdsButtonController::kAvailableInKey, "Available in ");
}

}  // namespace

// Waits of a day or more drop minutes and seconds: 93784 seconds gives "1d 2h", while 3725 gives
// "1h 2m 5s". Zero gives "0s".
std::string AdWaitText(int seconds) {
    const int days = seconds / kSecondsPerDay;
    const int hours = seconds % kSecondsPerDay / 3600;
    const int minutes = seconds % 3600 / 60;
    const int rest = seconds % 60;
    auto n = [](int value) { return std::to_string(value); };
    if (days > 0) return Language::Format("{0}d {1}h", {n(days), n(hours)});
    if (hours > 0) return Language::Format("{0}h {1}m {2}s", {n(hours), n(minutes), n(rest)});
    if (minutes > 0) return Language::Format("{0}m {1}s", {n(minutes), n(rest)});
    return Language::Format("{0}s", {n(rest)});
}

void AdsButtonController::Check() {
    // Without this, a second `Check` would overwrite the handle and leave two countdowns writing
    // the same label.
    StopOneRoutine(countDown_);
    dm()->SetLastOnlineDay(DataManager::TodayDayOfYear());
    const bool ready = rewarded_video::IsReady();
    if (BtnGem) BtnGem->localPosition.x = ready ? PosBtnGemX : 0.0f;
    if (BtnVideo) {
        BtnVideo->node()->SetActive(ready);
        BtnVideo->interactable(Usable());
    }
    SetText(TxtTime, "");
    // With no video ready the button is hidden, so the label stays blank even at the limit.
    if (ready && !rewarded_video::UnderDailyLimit()) countDown_ = StartRoutine(ICountDown());
}

bool AdsButtonController::Usable() {
    return rewarded_video::IsReady() && rewarded_video::UnderDailyLimit();
}

// Ranges from 86400 at 00:00:00 down to 1 at 23:59:59; at 22:30:00 it is 86400 - 81000 = 5400,
// shown as "1h 30m 0s".
int AdsButtonController::GetSecondsLeft() {
    const plat::LocalDateTime now = DataManager::LocalNow();
    return kSecondsPerDay - (now.hour * 3600 + now.minute * 60 + now.second);
}

eng::Routine AdsButtonController::ICountDown() {
    // The loop has no end of its own; the next `Check` stops it.
    for (;;) {
        SetText(TxtTime, "(" + AvailableIn() + AdWaitText(GetSecondsLeft()) + ")");
        co_await eng::WaitReal(1.0);
    }
}

// Returns a reference into the game record, so the caller works on the stored value itself;
// `CoolDown` does the same, and `Check` assigns through it.
int& AdsFreeGemButtonController::Count() const {
    GameData& record = dm()->GD;
    return InMoneyTree ? record.CountWatchFreeGemMoneyTree : record.CountWatchFreeGem;
}

int& AdsFreeGemButtonController::CoolDown() const {
    GameData& record = dm()->GD;
    return InMoneyTree ? record.TimeWatchFreeGemMoneyTree : record.TimeWatchFreeGem;
}

void AdsFreeGemButtonController::Check() {
    StopOneRoutine(countDown_);
    const bool left = Count() < Config().MaxFreeGemAds;
    if (BtnWatch) BtnWatch->interactable(left);
    if (left) trc()->Track("ads_show", "source", "FreeGem");
    SetText(TxtTime, "");
    SetShown(GOTextName, left);
    if (left) return;
    // A count at the limit with no cool-down running (the limit was lowered since): the
    // cool-down starts now, or the button would never come back.
    if (CoolDown() <= 0) CoolDown() = DataManager::kFreeGemCooldownSeconds;
    countDown_ = StartRoutine(ICountDown());
}

// Until the real-time clock has ended the cool-down and given the videos back.
eng::Routine AdsFreeGemButtonController::ICountDown() {
    const std::string gap = InMoneyTree ? " " : "\n";
    // The count decides when to stop, not the cool-down; a cool-down below zero is shown as "0s"
    // meanwhile.
    while (Count() >= Config().MaxFreeGemAds) {
        SetText(TxtTime, AvailableIn() + gap + AdWaitText(std::max(CoolDown(), 0)));
        co_await eng::WaitReal(1.0);
    }
    // Cleared first, because `Check` stops whatever the handle holds, and that would be this very
    // routine.
    countDown_ = {};
    Check();
}

}  // namespace sproutwar

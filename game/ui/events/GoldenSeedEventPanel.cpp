/*
 * Shows the seed event's progress, reward and remaining time, and sells a timed booster. Opening
 * fills the display once and starts a routine that refreshes the clocks every second and closes
 * the panel when the event is over. Gems and video both end in OnBuyDone, which stores the
 * booster's end time in the saved record. The booster's clock and buttons are derived from that
 * record, so they stay right after the panel is closed and reopened.
 */
#include "game/ui/events/GoldenSeedEventPanel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/events/EventController.h"
#include "game/garden/GameplayController.h"
#include "game/online/TrackingController.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

void SetShown(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// Whole seconds as "{0:00}:{1:00}:{2:00}" (total hours) or, without hours, "{0:00}:{1:00}".
std::string Clock(double seconds, bool withHours) {
    // Fractions are cut off and negative times become zero. For example, 3725.9 seconds gives
    // "01:02:05" with hours and "62:05" without, where the minutes run past 59.
    const long long total = seconds > 0.0 ? static_cast<long long>(seconds) : 0;
    char text[32];
    if (withHours)
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", total / 3600, total % 3600 / 60,
                      total % 60);
    else
        std::snprintf(text, sizeof text, "%02lld:%02lld", total / 60, total % 60);
    return text;
}

int SeedAbTest() {
    const std::vector<EventMultiplier>& entries =
        BehaviourCore::gpr()->Tables().EventConfig.multipliers;
    // A table too short to hold this event's entry counts as 0, which ShowDisplay treats as the
    // first layout.
    return kGoldenSeedPosition < entries.size() ? entries[kGoldenSeedPosition].abtest : 0;
}

}  // namespace

void GoldenSeedEventPanel::OnOpen() {
    PanelUIController::OnOpen();
    ShowDisplay();
    SetShown(btnIAP, !dm()->GD.BoughtGoldenSeedPack);
    // Restarting replaces a countdown still running from an earlier opening, so two never run side
    // by side.
    RestartRoutine(CCountdownEvent, ICountdownEvent());
}

void GoldenSeedEventPanel::ShowDisplay() {
    DataManager* data = dm();
    const GameData& record = data->GD;
    const bool variantB = SeedAbTest() == 1;
    SetShown(a, !variantB);
    SetShown(b, variantB);
    const int need = data->SeedNeed();
    if (txtProgress) txtProgress->text = std::to_string(record.Seed) + "/" + std::to_string(need);
    // The seeds can exceed the need while a milestone waits to be claimed. With 7 of 20 the text
    // says 13 more and the bar stands at 0.35; with 25 of 20 it says 0 and the bar stays full.
    if (txtSeedLeft)
        txtSeedLeft->text =
            Language::GetFormat(kDescriptionKey, "Collect {0} more to get the reward",
                                {std::to_string(std::max(0, need - record.Seed))});
    if (progress)
        progress->SetFillAmount(
            need > 0 ? std::clamp(static_cast<float>(record.Seed) / need, 0.0f, 1.0f) : 0.0f);
    const bool plant = record.SeedCycleRewardType == SeedCycleRewardType::plant;
    if (rewardIcon) {
        rewardIcon->recipe = plant ? "plant" : "gem";
        rewardIcon->variant = plant ? data->DroneLevelPlant() : 0;
    }
    if (txtRewardQty)
        txtRewardQty->text =
            "x" +
            std::to_string(
                record.SeedCycleRewardQty[static_cast<std::size_t>(record.SeedCycleRewardType)]);
    SetShown(btnIAP, !record.BoughtGoldenSeedPack);
    ShowBoosterTime();
}

// While the five minutes run their time left shows instead of the buttons that buy them.
void GoldenSeedEventPanel::ShowBoosterTime() {
    DataManager* data = dm();
    const bool running = data->SeedTimestampStill();
    for (eng::Node* button : bButtons) SetShown(button, !running);
    if (!txtDuration) return;
    // The stored value is the moment the booster ends, so the time left is its difference from
    // now. When it is not running, the label shows the length on offer.
    txtDuration->text = running ? Clock(data->GD.SeedTimestamp - DataManager::NowTimestamp(), false)
                                : Language::GetFormat(kDurationKey, "5 minutes");
}

eng::Routine GoldenSeedEventPanel::ICountdownEvent() {
    for (;;) {
        EventController* scheduler = ec();
        // Checked before the first wait, so a panel opened just as the event ends closes at once.
        // Another event taking over counts as an end too.
        if (scheduler->Running() != EventActivatedType::GoldenSeed ||
            scheduler->SecondsLeft() <= 0.0) {
            OnClose();
            co_return;
        }
        const std::string left = Clock(scheduler->SecondsLeft(), true);
        if (txtTimeLeft) txtTimeLeft->text = left;
        if (txtTimeLeft2) txtTimeLeft2->text = left;
        // Repeating this every second also brings the buy buttons back when the booster runs out
        // while the panel is open.
        ShowBoosterTime();
        co_await eng::WaitReal(1.0);
    }
}

void GoldenSeedEventPanel::OnBuyGem() {
    if (dm()->Gem() < kBoosterGemPrice) {
        UIController::OpenGemOffer();
        return;
    }
    // The balance check above chooses between offer and purchase, but the debit has the last word:
    // without it there is no booster and no spend is logged.
    if (!dm()->GetWallet().Debit(Currency::Gem, kBoosterGemPrice)) return;
    trc()->LogSpendGem("GoldenSeedBooster", kBoosterGemPrice);
    OnBuyDone();
}

void GoldenSeedEventPanel::OnBuyWatch() {
    // The panel is built once and kept, so it is there when the video ends.
    rewarded_video::Show([this] { OnBuyDone(); });
}

void GoldenSeedEventPanel::OnBuyDone() {
    for (eng::Node* button : bButtons) SetShown(button, false);
    // The end is counted from now, so a purchase sets the full duration and does not add to time
    // still left. It must be stored before ShowBoosterTime, which reads it to choose between clock
    // and buttons.
    dm()->GD.SeedTimestamp = DataManager::NowTimestamp() + kBoosterSeconds;
    ShowBoosterTime();
    gpc()->MergeAuto();
    dm()->Save(false);
}

// The store has granted the pack with the purchase (the flag, the garden's merge and the
// telemetry); the panel shows that it is bought.
void GoldenSeedEventPanel::OnBuyPack() {
    SetShown(btnIAP, false);
    // The purchase may be reported while the panel is closed; a countdown started then would run
    // behind a closed panel.
    if (IsOpen) RestartRoutine(CCountdownEvent, ICountdownEvent());
}

}  // namespace sproutwar

/*
 * Runs the seed ladder from one saved counter, ESeedBuyCount, which is the index of the current
 * rung: lower rungs are done and higher ones locked. Opening the panel restarts the ladder if it
 * is due, redraws the rungs and starts a countdown, which calls the same Init again when the time
 * is up. A tap pays a free rung at once and any other rung after a video, and both ways end in
 * Claim, which checks the counter again before moving it on.
 */
#include "game/ui/events/EndlessSeedPanel.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/EventCycles.h"
#include "game/online/TrackingController.h"
#include "game/prizes/EndlessLadders.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/events/EndlessLadderRewards.h"
#include "game/ui/events/EventPanelText.h"

namespace sproutwar {

namespace {

void Show(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void EndlessSeedItem::Init() {
    const auto& rungs = endless_ladders::SeedRungs();
    // An id outside the ladder leaves the widgets as they were.
    if (id < 0 || id >= static_cast<int>(rungs.size())) return;
    const SeedRung& rung = rungs[static_cast<size_t>(id)];
    const int current = BehaviourCore::dm()->GD.ESeedBuyCount;
    if (icon) icon->recipe = rung.booster > 0 ? "icon_angry" : "gem";
    // A booster rung shows a fixed count, such as "x2"; a gem rung shows the range the draw is
    // described by, such as "5-10" for gemMin 5 and gemMax 10.
    if (txtQty)
        txtQty->text = rung.booster > 0
                           ? "x" + std::to_string(rung.booster)
                           : std::to_string(rung.gemMin) + "-" + std::to_string(rung.gemMax);
    // With current at 3, rungs 0 to 2 show the check mark, rung 3 a live button, and rung 4
    // onwards a disabled button with the lock.
    Show(btn ? btn->node() : nullptr, id >= current);
    if (btn) btn->interactable(id == current);
    Show(lockAnim, id > current);
    Show(done, id < current);
}

void EndlessSeedPanel::OnOpen() {
    PanelUIController::OnOpen();
    Init();
}

void EndlessSeedPanel::Init() {
    GameData& record = dm()->GD;
    // Must come before the counter is read, because a restart may change it.
    endless_ladders::RestartSeedIfDue(record, DataManager::NowTimestamp());
    const int current = record.ESeedBuyCount;
    if (border) {
        // Once the last rung is taken, the counter equals the number of items; there is no cell to
        // frame, so the border is hidden.
        const bool inRow = current >= 0 && current < static_cast<int>(endlessSeedItems.size());
        border->SetActive(inRow);
        if (inRow)
            border->localPosition =
                endlessSeedItems[static_cast<size_t>(current)].Root->localPosition;
    }
    for (EndlessSeedItem& item : endlessSeedItems) item.Init();
    RestartRoutine(updateTimer_, IUpdateTimer());
}

eng::Routine EndlessSeedPanel::IUpdateTimer() {
    for (;;) {
        const double left = dm()->GD.ESeedTimestamp - DataManager::NowTimestamp();
        if (left <= 0.0) {
            // Init puts a new countdown into updateTimer_, so this one has to end right after it
            // instead of looping on.
            Init();
            co_return;
        }
        if (txtTimeleft)
            txtTimeleft->text = Language::GetFormat("EV_RESET_IN", "Reset In {0}",
                                                    {event_text::HoursMinutesSecondsText(left)});
        co_await eng::WaitReal(1.0);
    }
}

void EndlessSeedPanel::OnClaim(int id) {
    const auto& rungs = endless_ladders::SeedRungs();
    // Only the current rung can be claimed. The range test also covers a finished ladder, whose
    // counter is one past the last index.
    if (id != dm()->GD.ESeedBuyCount || id < 0 || id >= static_cast<int>(rungs.size())) return;
    if (rungs[static_cast<size_t>(id)].isFree) {
        Claim(id);
        return;
    }
    // No video ready: the rung simply stays current.
    if (!rewarded_video::IsReady()) return;
    trc()->Track("WatchAd", {{"stage", "st" + std::to_string(dm()->CurrentStage())},
                             {"source", "EndlessSeeding"}});
    // The claim runs later, from the video's callback, so this panel must still exist by then.
    rewarded_video::Show([this, id] { Claim(id); });
}

void EndlessSeedPanel::Claim(int id) {
    GameData& record = dm()->GD;
    // The counter may have moved while the video played. If rung 3 was already paid, it is now 4
    // and a second call for rung 3 pays nothing.
    if (id != record.ESeedBuyCount) return;
    const SeedRung& rung = endless_ladders::SeedRungs()[static_cast<size_t>(id)];
    const LadderReward reward = endless_ladders::DrawSeedReward(
        rung, gpr()->Tables().UnlockBoostConfig, record.CurrentStage, EventRandom());
    // Advanced before the offer, so whatever the offer sets off already sees the next rung as
    // current.
    ++record.ESeedBuyCount;
    ladder_rewards::Offer(reward, kRewardTitle);
}

void EndlessSeedPanel::OnClose() {
    StopOneRoutine(updateTimer_);
    PanelUIController::OnClose();
}

}  // namespace sproutwar

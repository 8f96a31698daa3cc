/*
 * Drives a bubble event from spawn to reward. Init, which may be called repeatedly, schedules a
 * bubble after a random wait; GeneratePos builds its curve and Update moves it along until it is
 * tapped, collected by the booster or reaches the end, after which the next one is scheduled.
 * Collected seeds go into the saved record and IProgress fills the bar, stopping the game on a
 * claim popup when a milestone is reached. The hint and the popup both work by setting the global
 * time scale, so whatever ends them must set it back.
 */
#include "game/ui/events/GoldenSeedEventController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/EventCycles.h"
#include "game/events/SeedBubblePath.h"
#include "game/garden/GameplayController.h"
#include "game/ui/UIController.h"

namespace sproutwar {

namespace {

void SetShown(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(eng::Text* label, const std::string& text) {
    if (label) label->text = text;
}

int SeedsPerBubble() {
    return BehaviourCore::dm()->GoldenSeedBoosterActive() ? 2 : 1;
}

}  // namespace

bool GoldenSeedEventController::SeedEventRuns() {
    // Being the active event is not enough: below the starting stage the widget stays hidden and
    // spawns nothing.
    const DataManager* data = dm();
    return data->GD.EventActivatedType == EventActivatedType::GoldenSeed &&
           data->CurrentStage() >= DataManager::kSeedFromStage;
}

// Every scheduler check lands here. Bubbles are scheduled whenever the seed event runs and
// none is on its way, also when the seed event follows another one in the same session.
void GoldenSeedEventController::Init() {
    const bool runs = SeedEventRuns();
    SetShown(group, runs);
    // Subscribing once matters because Init runs again on later checks, and a second subscription
    // would repeat each refresh.
    if (!init) {
        init = true;
        seedSubscription_ = dm()->OnSeedChange.Add([this] { OnSeedChange(); });
        // A higher plant level moves the drone level, whose plant the reward shows.
        levelSubscription_ = dm()->OnHighestPlantLevelChange.Add([this] { InitCycleReward(); });
        subscribed_ = true;
    }
    OnSeedChange();
    InitCycleReward();
    if (!runs) {
        // A bubble of an event that ended goes with it.
        StopOneRoutine(TGenerate);
        // The hint holds the time scale at zero. Hiding it through ShowHint starts the clock
        // again; hiding just the nodes would leave the game frozen with no bubble to tap.
        if (hintShowing_) ShowHint(false);
        moving_ = false;
        SetShown(bubble, false);
        return;
    }
    // A bubble on its way or a wait already running is left alone, so frequent checks do not keep
    // pushing the next bubble back.
    if (!moving_ && !TGenerate.id) ScheduleNextBubble();
    // A milestone reached before the game last ended is still to be claimed.
    CheckProgressReward();
}

void GoldenSeedEventController::OnDestroy() {
    // The manager can be destroyed before this widget, so it is asked for only when it still
    // exists.
    if (subscribed_ && DataManager::HasInstance()) {
        DataManager::Instance()->OnSeedChange.Remove(seedSubscription_);
        DataManager::Instance()->OnHighestPlantLevelChange.Remove(levelSubscription_);
    }
    subscribed_ = false;
}

void GoldenSeedEventController::OnSeedChange() {
    DataManager* data = dm();
    SetText(txtSeedQty,
            std::to_string(data->Seed()) + "/" + std::to_string(std::max(0, data->SeedNeed())));
}

void GoldenSeedEventController::InitCycleReward() {
    DataManager* data = dm();
    const int need = data->SeedNeed();
    // A need of zero or less would make the division meaningless, so the bar then keeps its fill.
    if (progress && need > 0)
        progress->SetFillAmount(static_cast<float>(data->Seed()) / static_cast<float>(need));
    const GameData& record = data->GD;
    const int kind = static_cast<int>(record.SeedCycleRewardType);
    const std::string quantity =
        "x" + std::to_string(record.SeedCycleRewardQty[static_cast<std::size_t>(kind)]);
    SetText(txtCycleReward, quantity);
    SetText(txtCycleReward2, quantity);
    const bool plant = record.SeedCycleRewardType == SeedCycleRewardType::plant;
    // The icon table has no entry for the plant and starts at kind 1, hence the minus one. The
    // plant case must be settled first, so that its kind is never used as an index.
    const std::string icon = plant ? "plant" : rewardIcons[static_cast<std::size_t>(kind) - 1];
    const int variant = plant ? data->DroneLevelPlant() : 0;
    for (eng::Image* image : {cycleRewardIcon, cycleRewardIcon2}) {
        if (!image) continue;
        image->recipe = icon;
        image->variant = variant;
    }
    // Plant levels count from zero in the data and from one on screen: level 4 reads "Lv.5".
    SetText(txtCycleRewardLevelPlant,
            plant ? "Lv." + std::to_string(data->DroneLevelPlant() + 1) : std::string());
    if (plant) gpc()->CheckGetDrone();
}

void GoldenSeedEventController::ScheduleNextBubble() {
    const EventConfig& events = gpr()->Tables().EventConfig;
    const int delay =
        event_cycles::DrawBelow(events.seedSpawnMin, events.seedSpawnMax, EventRandom());
    RestartRoutine(TGenerate, IGenerate(delay));
}

eng::Routine GoldenSeedEventController::IGenerate(double delay) {
    co_await eng::WaitGame(delay);
    // Clearing the handle tells Init that no wait is pending. If GeneratePos then returns early, a
    // later Init can schedule again.
    TGenerate = {};
    GeneratePos();
}

void GoldenSeedEventController::GeneratePos() {
    if (!SeedEventRuns() || !bubble) return;
    int levels = 0;
    const std::vector<eng::Vec2> waypoints =
        seed_bubble_path::Waypoints(bottomLeft, topRight, EventRandom(), levels);
    curve_ = seed_bubble_path::Smooth(waypoints, seed_bubble_path::kSubdivisions);
    distances_ = seed_bubble_path::Distances(curve_);
    // The hint point is known as a waypoint number, while the distances are kept per curve sample,
    // so it is multiplied by the subdivisions. The minimum below keeps the index inside the list.
    const std::size_t hintSample = static_cast<std::size_t>(seed_bubble_path::HintWaypoint(levels) *
                                                            seed_bubble_path::kSubdivisions);
    hintDistance_ = distances_[std::min(hintSample, distances_.size() - 1)];
    // Speed follows from the length, so each bubble takes the same game time: a curve twice as
    // long is travelled twice as fast.
    speed_ = distances_.back() / seed_bubble_path::kTravelSeconds;
    travelled_ = 0.0f;
    hintPassed_ = false;
    moving_ = true;
    bubble->localPosition = curve_.front();
    bubble->SetActive(true);
}

void GoldenSeedEventController::Update() {
    if (effectLeft_ > 0.0f) {
        // The burst uses unscaled time and so finishes even while the claim popup holds the game.
        // The bubble below uses scaled time and stops with it.
        effectLeft_ -= static_cast<float>(eng::Engine::Current().Time().unscaledDeltaTime);
        if (effectLeft_ <= 0.0f) SetShown(bubbleEffect, false);
    }
    if (!moving_ || !bubble) return;
    travelled_ += speed_ * static_cast<float>(eng::Engine::Current().Time().deltaTime);
    bubble->localPosition = seed_bubble_path::PointAt(curve_, distances_, travelled_);
    if (!hintPassed_ && travelled_ >= hintDistance_) ReachHintWaypoint();
    // moving_ is tested again because ReachHintWaypoint may just have collected the bubble for the
    // booster; completing it twice would restart the next wait.
    if (moving_ && travelled_ >= distances_.back()) OnCompleteBubble(false);
}

void GoldenSeedEventController::ReachHintWaypoint() {
    hintPassed_ = true;
    // Until the first tap on a hinted bubble is recorded, the hint takes precedence over the
    // booster's automatic collecting.
    if (!dm()->GD.GoldenSeedTut) {
        ShowHint(true);
        return;
    }
    if (dm()->GoldenSeedBoosterActive()) OnClickBubble();
}

void GoldenSeedEventController::ShowHint(bool shown) {
    hintShowing_ = shown;
    SetShown(handTut, shown);
    SetShown(backTut, shown);
    eng::Engine::Current().SetTimeScale(shown ? 0.0 : 1.0);
}

void GoldenSeedEventController::OnClickBubble() {
    // Ignores taps after the bubble has been collected or has left, so one bubble cannot give
    // seeds twice.
    if (!moving_) return;
    if (hintShowing_) {
        dm()->GD.GoldenSeedTut = true;
        ShowHint(false);
    }
    const eng::Vec2 from = bubble->WorldPosition();
    if (bubbleEffect) {
        bubbleEffect->localPosition = bubble->localPosition;
        bubbleEffect->SetActive(true);
        effectLeft_ = kBurstSeconds;
    }
    // Fixed at the moment of collecting and captured by value, so a booster that ends during the
    // flight does not change the amount.
    const int seeds = SeedsPerBubble();
    const eng::Vec2 to = iconSeedReward ? iconSeedReward->WorldPosition() : from;
    uic()->SpawnSomething(
        "golden_seed", 1, kFlySpeed, from, to, nullptr,
        [seeds] {
            DataManager* data = BehaviourCore::dm();
            data->SetSeed(data->Seed() + seeds);
            // The widget is looked up when the callback runs, not captured, because it may be gone
            // by then. The seeds are added either way.
            if (GoldenSeedEventController* widget =
                    eng::Engine::Current().FindObjectOfType<GoldenSeedEventController>())
                widget->CheckProgressReward();
        },
        true, false, false, kFlyOrder);
    OnCompleteBubble(true);
}

void GoldenSeedEventController::OnCompleteBubble(bool) {
    moving_ = false;
    SetShown(bubble, false);
    StopOneRoutine(TGenerate);
    if (SeedEventRuns()) ScheduleNextBubble();
}

void GoldenSeedEventController::CheckProgressReward() {
    // Restarting the routine while it waits on the popup would drop the code that hides it and
    // restores the time scale.
    if (!SeedEventRuns() || claimShowing_) return;
    RestartRoutine(progressRoutine_, IProgress());
}

eng::Routine GoldenSeedEventController::IFill(float target) {
    if (!progress) co_return;
    const float start = progress->FillAmount();
    if (target < start) progress->SetFillAmount(target);
    // Each frame adds a sixtieth of the whole distance: from 0.2 to 0.8 that is 0.01 a frame,
    // about 60 frames. A lower target is set at once above, and the loop then has nothing to do.
    while (progress->FillAmount() < target) {
        progress->SetFillAmount(
            std::min(target, progress->FillAmount() + (target - start) * kFillSecondsPerStep));
        co_await eng::NextFrame();
    }
}

eng::Routine GoldenSeedEventController::IProgress() {
    DataManager* data = dm();
    // Loops because the seeds may cover several milestones. With 23 seeds and needs of 10 each,
    // the popup comes twice, leaving 13 and then 3, and the routine ends with the bar at 0.3.
    for (;;) {
        const int need = data->SeedNeed();
        if (need <= 0) co_return;
        co_await IFill(std::min(1.0f, static_cast<float>(data->Seed()) / static_cast<float>(need)));
        if (data->Seed() < need) co_return;
        // The claim: the game waits on the popup until the player takes the reward.
        tapClaim = false;
        claimShowing_ = true;
        eng::Engine::Current().SetTimeScale(0.0);
        SetShown(cycleReward, true);
        co_await eng::WaitUntil([this] { return tapClaim; });
        claimShowing_ = false;
        eng::Engine::Current().SetTimeScale(1.0);
        SetShown(cycleReward, false);
        if (progress) progress->SetFillAmount(0.0f);
        // PayMilestone lowers the seeds before it moves to the next step, so the label is
        // refreshed here, when both seeds and need are current.
        OnSeedChange();
        InitCycleReward();
        co_await eng::WaitReal(1.0);
    }
}

void GoldenSeedEventController::OnClaim() {
    // Pays at the tap and only then releases IProgress, which therefore reads the new seeds and
    // need. A second tap finds tapClaim set and is ignored.
    if (!claimShowing_ || tapClaim) return;
    PayMilestone();
    tapClaim = true;
}

// The reward, the seeds it used and the step passed change together, then the record is
// written: a milestone pays exactly once.
void GoldenSeedEventController::PayMilestone() {
    DataManager* data = dm();
    GameData& record = data->GD;
    // Need and quantity are read before anything changes, since both depend on the current step.
    const int need = data->SeedNeed();
    const int quantity =
        record.SeedCycleRewardQty[static_cast<std::size_t>(record.SeedCycleRewardType)];
    if (record.SeedCycleRewardType == SeedCycleRewardType::gem) {
        const eng::Vec2 from =
            cycleRewardIcon2 ? cycleRewardIcon2->node()->WorldPosition() : eng::Vec2{};
        uic()->AddGem(quantity, from, true);
    } else {
        record.DronePlantBought += quantity;
        gpc()->CheckGetDrone();
    }
    eng::Log("Golden seed milestone paid: kind " +
             std::to_string(static_cast<int>(record.SeedCycleRewardType)) + " x" +
             std::to_string(quantity));
    // Subtracting the need, instead of clearing the count, carries surplus seeds over to the next
    // milestone.
    data->SetSeed(record.Seed - need);
    ++record.CurrentSeedMilestone;
    // With five milestones the steps are 0 to 4, so reaching 5 starts a new cycle. This must come
    // before the next reward is generated, which would otherwise see a step past the end.
    if (record.CurrentSeedMilestone >= static_cast<int>(record.SeedMilestones.size()))
        UpdateSeedCycle();
    data->GenerateSeedCycleReward();
    data->Save(false);
}

void GoldenSeedEventController::UpdateSeedCycle() {
    GameData& record = dm()->GD;
    // The count is raised before the data is generated, so the generator sees the new cycle's
    // number.
    ++record.SeedCycleCount;
    dm()->GenerateSeedCycleData();
    record.CurrentSeedMilestone = 0;
}

}  // namespace sproutwar

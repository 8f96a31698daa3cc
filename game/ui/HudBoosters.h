#pragma once

#include <cstdint>
#include <vector>

#include "game/ui/HudLockedButton.h"

namespace eng {
class Image;
class Node;
class SkeletonAnimation;
class Text;
}  // namespace eng

namespace sproutwar {

struct GameData;
struct UnlockBoostConfig;
class UIController;

// The five booster buttons in the row above the garden: their stock badges, their lock looks,
// the remaining time of a running booster under its button, the fast-generation bars and the
// snow of the slow-down. A booster that starts or ends changes its button's look, so the HUD
// checks its buttons again then. Owned by the HUD; the HUD builder gives it its widgets.
class HudBoosters {
  public:
    struct Widgets {
        BoosterButton angry, fastGen, doubleRich, autoMerge, slowDown;
        eng::Text* angryTime = nullptr;
        eng::Text* doubleRichTime = nullptr;
        eng::Text* autoMergeTime = nullptr;
        eng::Text* slowDownTime = nullptr;
        eng::Image* fastGenFill = nullptr;             // how far the next generation is
        eng::Node* fastGenIcon = nullptr;              // hidden while the booster runs
        eng::Text* fastGenTimeLeft = nullptr;          // shown while the booster runs
        eng::Node* fastGenActiveBar = nullptr;         // the running booster's remaining share
        eng::SkeletonAnimation* fastGenSke = nullptr;  // the drop machine
    };

    explicit HudBoosters(UIController& hud) : hud_(hud) {}

    // A drop animation of the drop machine settles into its idle loop, the active one while
    // fast generation runs.
    void Attach(const Widgets& widgets);
    // The slow-down's weather over the lane.
    void AttachSnow(eng::Node* snow) { snow_ = snow; }

    // Follows the record's remaining booster times from now on (and shows them now).
    void SubscribeTimes();
    void UnsubscribeTimes();

    // Each booster's stock badge, from the record.
    void UpdateAngryBadge();
    void UpdateFastGenBadge();
    void UpdateDoubleRichBadge();
    void UpdateAutoMergeBadge();
    void UpdateSlowDownBadge();

    // The lock looks: a booster opens at its stage, or earlier once owned, tried or running.
    void CheckLocks(const GameData& record, const UnlockBoostConfig& unlock, bool fastGenRunning);
    // Restarts the snow when the slow-down still runs at start-up.
    void RestartSnowIfSlowed(const GameData& record);

    void SetProcessFastGen(float percent);
    void ShowFastGenRunning(bool running);
    void ShowFastGenTime(int remaining, float fill);
    void PlayDropMachine(bool fastGen);
    const eng::SkeletonAnimation* FastGenSke() const { return widgets_.fastGenSke; }

    // The attention look: breathing, with a glow behind the button.
    static void ShowBreath(const BoosterButton& button, bool breathe);

    const BoosterButton& Angry() const { return widgets_.angry; }
    const BoosterButton& FastGen() const { return widgets_.fastGen; }
    const BoosterButton& DoubleRich() const { return widgets_.doubleRich; }
    const BoosterButton& AutoMerge() const { return widgets_.autoMerge; }
    const BoosterButton& SlowDown() const { return widgets_.slowDown; }
    const eng::Text* AngryTime() const { return widgets_.angryTime; }
    const eng::Text* DoubleRichTime() const { return widgets_.doubleRichTime; }
    const eng::Text* AutoMergeTime() const { return widgets_.autoMergeTime; }
    const eng::Text* SlowDownTime() const { return widgets_.slowDownTime; }
    const eng::Text* FastGenTimeLeft() const { return widgets_.fastGenTimeLeft; }

  private:
    void OnTimeAngryChange();
    void OnTimeDoubleRichChange();
    void OnTimeAutoMergeChange();
    void OnTimeSlowDownChange();
    static void CheckLock(BoosterButton& button, int stage, int unlockStage, bool owned,
                          bool running);
    static void UpdateBadge(BoosterButton& button, int count);

    UIController& hud_;
    Widgets widgets_;
    eng::Node* snow_ = nullptr;
    std::vector<uint64_t> subscriptions_;
};

}  // namespace sproutwar

#pragma once

#include <cstdint>
#include <string>

#include "engine/Routine.h"
#include "game/garden/SlotUnlock.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Image;
class Node;
class Text;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// The sale of the next locked slot. Before anything is paid it offers the gold price with
// the wait that follows, or opening at once for gems; once the gold is paid it shows the
// wait on a bar, which a video shortens and gems end (their price falls with the wait). The
// slot's rules and every payment's checks are the garden's (SlotUnlock).
class UnlockSlotPanel : public PanelUIController {
  public:
    // The wait bar when full, in canvas units (690 by 52 pixels).
    static constexpr float kBarWidth = 6.9f;
    static constexpr float kBarHeight = 0.52f;
    // The finish-now gem button beside the video button, or alone in the middle.
    static constexpr float kGemButtonXBesideVideo = 1.9f;
    static constexpr float kGemButtonXAlone = 0.0f;
    static constexpr double kRefreshSeconds = 1.0;
    // Paying for the slot with this index arranges the first login reward.
    static constexpr int kLoginRewardSlot = 6;
    static constexpr float kLoginRewardAfterSeconds = 0.3f;
    static constexpr const char* kSource = "UnlockSlot";
    static constexpr const char* kReduceKey = "TXT_UNLOCK_SLOT_REDUCE";
    static constexpr const char* kReduceText = "Reduce {0}m";

    eng::Image* ImgProcess = nullptr;
    eng::Text* TxtTimeLeft = nullptr;
    eng::Text* TxtGem = nullptr;
    eng::Text* TxtMinute = nullptr;
    eng::Text* TxtGold = nullptr;
    eng::Text* TxtGemUnlockNow = nullptr;
    eng::Text* TxtTotalTime = nullptr;
    eng::Node* GOUnlock = nullptr;
    eng::Node* GOReduce = nullptr;
    eng::Node* GOFirstSlot = nullptr;
    ScaleButton* BtnGold = nullptr;
    ScaleButton* TfBtnGemReduce = nullptr;
    ScaleButton* TfBtnWatchReduce = nullptr;
    double GoldWant = 0.0;
    int GemWant = 0;
    bool showLoginReward = false;
    // The title naming the slot.
    eng::Text* TxtTitle = nullptr;

    // Builds the panel's layout, closed, under `parent`.
    static UnlockSlotPanel* Create(eng::Node& parent);

    void OnOpen() override;
    void OnClose() override;
    // Pays the gold and starts the wait.
    void OnUnlock();
    // Pays the unlock-now gems; the slot opens.
    void OnUnlockNow();
    // Pays the finish-now gems; the slot opens.
    void OnGem();
    // A video takes its minutes off the wait.
    void OnWatch();
    void StartReduce();
    void UpdateStatus();
    void CheckBtnGold();

  protected:
    void OnDestroy() override;

  private:
    eng::Routine IRefresh();
    void FollowGold(bool follow);
    void SetWaitButtons(bool interactable);
    void ShowBar(float share);
    static std::string StageTag();

    SlotUnlock offer_;
    eng::RoutineHandle refresh_;
    uint64_t goldSubscription_ = 0;
    bool followingGold_ = false;
    bool videoShowing_ = false;
};

}  // namespace sproutwar

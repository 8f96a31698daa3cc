/*
 * Offers earned gems for taking or doubling and pays them as the panel closes. Claiming and the
 * finished count-up both end in OnClose, which calls Pay; `paid_` makes repeated closes harmless
 * until SetupData arms it again.
 */
#include "game/ui/rewards/DoubleGemPanel.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/core/DataManager.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"

namespace sproutwar {

void DoubleGemPanel::SetupData(int gem) {
    SetButtons(true);
    OnOpen();
    GemEarn = gem;
    paid_ = false;
    ShowGems(GemEarn);
}

void DoubleGemPanel::OnClaim() {
    if (paid_) return;
    SetButtons(false);
    OnClose();
}

void DoubleGemPanel::OnWatch() {
    if (paid_) return;
    SetButtons(false);
    rewarded_video::Show(
        [this] {
            const int earned = GemEarn;
            // Doubled before the count starts, so closing midway pays the full amount. With 15
            // gems the label climbs from 15 to 30 in 15 steps of 0.1 seconds, then rests a second.
            GemEarn *= 2;
            RestartRoutine(countUp_, ICountUpDoubled(earned));
        },
        [this] {
            // A panel closed during the video has paid already, so its buttons stay off.
            if (!paid_) SetButtons(true);
        });
}

eng::Routine DoubleGemPanel::ICountUpDoubled(int shown) {
    while (shown < GemEarn) {
        ShowGems(++shown);
        co_await eng::WaitReal(kCountStepSeconds);
    }
    co_await eng::WaitReal(kShowDoubledSeconds);
    OnClose();
}

void DoubleGemPanel::OnClose() {
    // A count-up cut short still pays the doubled amount the video earned.
    StopOneRoutine(countUp_);
    Pay();
    PanelUIController::OnClose();
}

void DoubleGemPanel::Pay() {
    if (paid_) return;
    paid_ = true;
    const eng::Vec2 from = TxtGem ? TxtGem->node()->WorldPosition() : eng::Vec2{};
    uic()->AddGem(GemEarn, from, true);
    dm()->CheckAndIncreaseDailyMission(DailyMissionRequest::GetFreeGem, GemEarn);
}

void DoubleGemPanel::SetButtons(bool interactable) {
    if (BtnClaim) BtnClaim->interactable(interactable);
    if (BtnWatch) BtnWatch->interactable(interactable);
}

void DoubleGemPanel::ShowGems(int gems) {
    if (TxtGem) TxtGem->text = std::to_string(gems);
}

}  // namespace sproutwar

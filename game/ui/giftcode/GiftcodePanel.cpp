/*
 * Takes a gift code from typed text to reward. OnRedeem trims and sends it and raises waiting_;
 * the answer returns through OnAnswer, which leads to the reward or the failure view while
 * waiting_ still holds, and otherwise passes on only a gift. Closing and retrying lower waiting_,
 * so that flag alone decides whether an answer may touch the views. Gifts end in OpenRewardBox,
 * which is static because it must also work without this panel.
 */
#include "game/ui/giftcode/GiftcodePanel.h"

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/config/Language.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/RewardPanel.h"

namespace sproutwar {

namespace {

std::string WithoutSurroundingBlanks(const std::string& text) {
    const char* blanks = " \t";
    // Only spaces and tabs at the ends go; those inside the code stay. For "  AB 1 " the first
    // kept index is 2 and the last is 5, so the length is 5 - 2 + 1 = 4 and the result is "AB 1".
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The server writes its own reasons; the game's own one follows the language in force.
std::string Reason(const std::string& message) {
    if (message == kGiftcodeTransportFailure)
        return Language::GetFormat(GiftcodePanel::kInternetProblemKey, message);
    return message;
}

RewardAmounts AmountsOf(const GiftcodeGift& gift) {
    RewardAmounts amounts;
    amounts.ab = gift.AB;
    amounts.fg = gift.FG;
    amounts.am = gift.AM;
    amounts.dr = gift.DR;
    amounts.gem = gift.Gem;
    amounts.sd = gift.SL;
    return amounts;
}

}  // namespace

void GiftcodePanel::OpenFromSettings() {
    if (GiftcodePanel* panel = uic()->GiftcodePanel) panel->OnOpen();
}

void GiftcodePanel::OnOpen() {
    PanelUIController::OnOpen();
    InputField->placeholder = Language::GetFormat(kPlaceholderKey, kPlaceholder);
    OnRetry();
}

void GiftcodePanel::OnClose() {
    // From here an answer still on its way takes the late path in OnAnswer, which leaves the views
    // alone.
    waiting_ = false;
    PanelUIController::OnClose();
}

void GiftcodePanel::OnRetry() {
    waiting_ = false;
    ShowView(Input);
    InputField->SetValue("");
    InputField->Focus();
}

void GiftcodePanel::OnRedeem() {
    // Enter in the field and the Redeem button both lead here, so without this check a second
    // press would send the same code twice.
    if (waiting_) return;
    const std::string code = WithoutSurroundingBlanks(InputField->Value());
    if (code.empty()) {
        nu()->ShowNotice(Language::GetFormat(kEmptyKey, kEmpty));
        return;
    }
    waiting_ = true;
    ShowView(Waiting);
    Giftcode* client = Giftcode::Instance();
    // This handler captures no panel, so it can run after the panel is gone. It needs the
    // UIController, though, because OpenRewardBox finds the box through it.
    client->onUnshownGift = [](const GiftcodeGift& gift) {
        if (UIController::HasInstance()) OpenRewardBox(gift);
    };
    // The answer can arrive after the panel's node has been destroyed. The weak pointer does not
    // keep the node's life token alive, and it is tested before `this` is used.
    client->SendGiftcodeRequest(
        code, [this, life = std::weak_ptr<void>(node()->Life())](const GiftcodeResponse& response) {
            if (!life.expired()) OnAnswer(response);
        });
}

void GiftcodePanel::OnAnswer(const GiftcodeResponse& response) {
    if (waiting_) return HandleGiftcodeResponse(response);
    // The panel was closed while the code was checked: a refusal has nobody to tell, a gift
    // is still the player's.
    if (response.code != GiftcodeResponseType::Success) return;
    eng::Log("Gift code: the gift of a code checked after its panel closed goes to the box");
    Gift = response.result.gift;
    OpenRewardBox(Gift);
}

void GiftcodePanel::HandleGiftcodeResponse(const GiftcodeResponse& response) {
    waiting_ = false;
    if (response.code != GiftcodeResponseType::Success) {
        TxtMessage->text =
            Language::GetFormat(kFailedKey, kFailed, {Reason(response.result.message)});
        ShowView(Fail);
        return;
    }
    Gift = response.result.gift;
    HandleReward();
}

// The base's close is named in full because this class's own OnClose takes no argument and hides
// the base's other forms. Nothing is lost by going round it: waiting_ was already lowered in
// HandleGiftcodeResponse.
void GiftcodePanel::HandleReward() {
    // Hidden at once, game time still paused: a way out still playing would bring the panel
    // back over the reward box.
    PanelUIController::OnClose(true);
    Close();
    OpenRewardBox(Gift);
}

// A box still showing another unpaid reward keeps it; the gift follows once that is claimed.
void GiftcodePanel::OpenRewardBox(const GiftcodeGift& gift) {
    RewardPanel* box = uic()->Rewards.Reward;
    if (!box) return;
    if (box->Paid()) return box->SetupData(AmountsOf(gift), kRewardTitleKey, nullptr);
    // The gift is copied into the callback, since the caller's one may be gone by then. The
    // earlier callback runs first; if it fills the box with another unpaid reward, the call after
    // it finds the box busy and queues the gift again.
    box->callback = [before = std::move(box->callback), gift] {
        if (before) before();
        OpenRewardBox(gift);
    };
}

void GiftcodePanel::Update() {
    // Scaling by the frame's time keeps the speed the same at any frame rate: a frame of 0.02 s
    // turns the spinner by 7.2 degrees.
    if (ImgSpinner && Waiting && Waiting->ActiveSelf()) {
        const double dt = eng::Engine::Current().Time().unscaledDeltaTime;
        ImgSpinner->localRotation -= kSpinDegreesPerSecond * static_cast<float>(dt);
    }
}

// Views are compared by pointer, so exactly the one passed in stays active, and a view not yet
// built is skipped.
void GiftcodePanel::ShowView(const eng::Node* view) {
    for (eng::Node* each : {Input, Waiting, Fail})
        if (each) each->SetActive(each == view);
}

}  // namespace sproutwar

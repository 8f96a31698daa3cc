#pragma once

#include <cstddef>

#include "game/online/Giftcode.h"
#include "game/ui/PanelUIController.h"

namespace eng {
class Node;
class Text;
class TextField;
}  // namespace eng

namespace sproutwar {

class ScaleButton;

// Where the player types a gift code: the input view (the field and Redeem, or Enter), the
// waiting view while the web API checks it, and the failure view with the reason and Retry.
// A code that pays closes the panel and opens the reward box with its boosters and gems.
// Closing the panel while a code is being checked only stops the panel from showing the
// answer: the code is spent on the server by then, so a gift that arrives late still opens
// the reward box and is paid once.
class GiftcodePanel : public PanelUIController {
  public:
    static constexpr size_t kMaxCodeLength = 32;
    static constexpr float kSpinDegreesPerSecond = 360.0f;  // real time: play is paused
    // Texts: the language key and the English text.
    static constexpr const char* kPlaceholderKey = "TXT_GIFTCODE_PLACEHOLDER";
    static constexpr const char* kPlaceholder = "Type your gift code";
    static constexpr const char* kFailedKey = "TXT_GIFTCODE_FAILED";
    static constexpr const char* kFailed = "Redeem failed, reason: {0}";
    static constexpr const char* kInternetProblemKey = "TXT_GIFTCODE_INTERNET_PROBLEM";
    static constexpr const char* kRewardTitleKey = "TXT_GIFTCODE_REWARD";
    static constexpr const char* kRewardTitle = "Here is your reward from giftcode";
    static constexpr const char* kEmptyKey = "NOTI_GIFTCODE_EMPTY";
    static constexpr const char* kEmpty = "Type a gift code first";

    // The three views; one shows at a time.
    eng::Node* Input = nullptr;
    eng::Node* Waiting = nullptr;
    eng::Node* Fail = nullptr;
    eng::TextField* InputField = nullptr;
    eng::Text* TxtMessage = nullptr;
    eng::Node* ImgSpinner = nullptr;
    ScaleButton* BtnRedeem = nullptr;
    ScaleButton* BtnRetry = nullptr;
    // What the last code that paid granted.
    GiftcodeGift Gift;

    static GiftcodePanel* Create(eng::Node& parent);

    // The settings panel's gift-code button.
    static void OpenFromSettings();
    void OnOpen() override;
    void OnClose() override;
    void OnRetry();
    // Sends the typed code (without the blanks around it); an empty one only says so.
    void OnRedeem();
    void HandleGiftcodeResponse(const GiftcodeResponse& response);
    void HandleReward();

    bool IsWaiting() const { return waiting_; }
    void Update() override;

  private:
    void ShowView(const eng::Node* view);
    void OnAnswer(const GiftcodeResponse& response);
    static void OpenRewardBox(const GiftcodeGift& gift);

    bool waiting_ = false;
};

}  // namespace sproutwar

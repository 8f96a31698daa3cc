/*
 * Drives the gem shop page from the saved record. CheckFreeGem is the single entry for the
 * free-gem state: it sets the button and line, and starts ICountDown while a wait remains; the
 * countdown calls it again at the end.
 */
#include "game/ui/shop/ShopPanel.h"

#include <cmath>
#include <cstdio>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/ui/ScaleButton.h"

namespace sproutwar {

namespace {

// Replaces "{i:00}" in `text` with `values[i]` written with at least two digits.
std::string WithTwoDigits(std::string text, std::initializer_list<int> values) {
    // Fields are numbered by the values' order: with 6, 5 and 9, "{0:00}:{1:00}:{2:00}" becomes
    // "06:05:09". A translation may reorder or repeat fields.
    int index = 0;
    for (int value : values) {
        const std::string field = "{" + std::to_string(index++) + ":00}";
        char digits[16];
        std::snprintf(digits, sizeof digits, "%02d", value);
        for (size_t at = text.find(field); at != std::string::npos; at = text.find(field, at))
            text.replace(at, field.size(), digits);
    }
    return text;
}

}  // namespace

void ShopPanel::OnOpen() {
    PanelUIController::OnOpen();
    const GameData& record = dm()->GD;
    if (GOStarterBoost) GOStarterBoost->SetActive(!record.BoughtStarterBoost);
    if (GORemoveAds) GORemoveAds->SetActive(!record.PermRemoveAds);
    // A panel's routines end when it hides, so opening has to start the countdown again.
    CheckFreeGem();
}

int ShopPanel::SecondsUntilFreeGem() {
    const double left = dm()->GD.FreeGemTimestamp - DataManager::NowTimestamp();
    // Written as a negated test so that a NaN also counts as no wait.
    if (!(left > 0.0)) return 0;
    // Whole seconds, rounded up: the line says 00:00:00 only once the video is there.
    return left >= 1e9 ? 1000000000 : static_cast<int>(std::ceil(left));
}

void ShopPanel::CheckFreeGem() {
    // Stopping the old countdown first keeps repeated calls from leaving two running.
    StopOneRoutine(countDown_);
    const int left = SecondsUntilFreeGem();
    if (BtnGemWatch) BtnGemWatch->interactable(left == 0);
    if (left == 0) {
        if (TxtFreeGemCooldown)
            TxtFreeGemCooldown->text = Language::GetFormat(kAvailableKey, kAvailableText);
        return;
    }
    if (TxtFreeGemCooldown) TxtFreeGemCooldown->text = CooldownText(left);
    countDown_ = StartRoutine(ICountDown());
}

std::string ShopPanel::CooldownText(int seconds) {
    const int clamped = seconds < 0 ? 0 : seconds;
    // 3725 seconds give 1, 62 % 60 = 2 and 5, shown as 01:02:05; hours are not wrapped at 24.
    return WithTwoDigits(Language::GetFormat(kCooldownKey, kCooldownText),
                         {clamped / 3600, clamped / 60 % 60, clamped % 60});
}

eng::Routine ShopPanel::ICountDown() {
    for (;;) {
        co_await eng::WaitReal(1.0);
        // Read afresh from the timestamp on each tick, so late wake-ups don't add up to an error.
        const int left = SecondsUntilFreeGem();
        if (left == 0) break;
        if (TxtFreeGemCooldown) TxtFreeGemCooldown->text = CooldownText(left);
    }
    // Cleared first, because CheckFreeGem stops whatever `countDown_` holds, which would be this
    // very routine.
    countDown_ = {};
    CheckFreeGem();
}

}  // namespace sproutwar

/*
 * Runs the seasonal sale panel: each opening restarts the countdown and disables the packs already
 * bought, and a completed purchase closes it.
 */
#include "game/ui/offers/XmasSalePanel.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"
#include "game/ui/UIController.h"
#include "game/ui/offers/OfferPanelKit.h"

namespace sproutwar {

namespace {

int WholeSecondsLeft(double seconds) {
    // Written as a negation so that NaN gives 0 too. The cap below matters because converting a
    // double beyond int's range is undefined; 59.9 becomes 59.
    if (!(seconds > 0.0)) return 0;
    return static_cast<int>(
        std::min(seconds, static_cast<double>(std::numeric_limits<int>::max())));
}

}  // namespace

void XmasSalePanel::OnOpen() {
    PanelUIController::OnOpen();
    // Restarting through the handle keeps a second opening from adding another countdown.
    RestartRoutine(countDown_, ICountDown());
    CheckPackButtons();
}

void XmasSalePanel::CheckPackButtons() {
    const GameData& record = dm()->GD;
    const std::array<IAPBtn*, offer_rules::kXmasPackCount> buttons = {BtnPack1, BtnPack2, BtnPack3};
    for (int pack = 1; pack <= offer_rules::kXmasPackCount; ++pack)
        if (IAPBtn* button = buttons[static_cast<size_t>(pack - 1)])
            offer_kit::SetUsable(*button, !offer_rules::XmasPackBought(record, pack));
}

eng::Routine XmasSalePanel::ICountDown() {
    for (;;) {
        // Worked out anew from the clock each second, so late waits do not add up.
        const double left = gpr()->XmasDateEnd.SecondsSince2000() - DataManager::NowTimestamp();
        if (TxtTimeEnd) TxtTimeEnd->text = EndText(left);
        co_await eng::WaitReal(1.0);
    }
}

std::string XmasSalePanel::EndText(double secondsLeft) {
    return Language::GetKey(kEndInKey, kEndIn) +
           ToolHelper::CountdownText(WholeSecondsLeft(secondsLeft));
}

void XmasSalePanel::OnPackBought(const std::string& product) {
    eng::Log("Seasonal pack bought: " + product);
    if (IsOpen) OnClose();
    // This purchase may have been the last pack, so the HUD's starter button is checked again.
    uic()->CheckStarterBoost();
}

}  // namespace sproutwar

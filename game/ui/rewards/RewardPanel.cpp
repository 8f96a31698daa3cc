/*
 * Shows a list of boosters and gems and pays it once, by claim or by closing. SetupData fills the
 * rows and holds the reward in the saved record; Pay releases that hold and credits the amounts,
 * and AfterClaim schedules the follow-ups. The paid_ flag ties these together: it is true while
 * the box is free and false from SetupData until the payment.
 */
#include "game/ui/rewards/RewardPanel.h"

#include <algorithm>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/ClaimWinPanel.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

constexpr float kColumnX = 1.9f;
constexpr float kFirstRowY = 1.6f;
constexpr float kRowStep = 1.3f;

}  // namespace

RewardAmounts RewardAmounts::FromList(const std::vector<DailyLoginReward>& rewards) {
    RewardAmounts amounts;
    for (const DailyLoginReward& reward : rewards) {
        switch (reward.RewardType) {
            case DailyLoginRewardType::Gem:
                amounts.gem = reward.Qty;
                break;
            case DailyLoginRewardType::AngryBoost:
                amounts.ab = reward.Qty;
                break;
            case DailyLoginRewardType::FastGenBoost:
                amounts.fg = reward.Qty;
                break;
            case DailyLoginRewardType::X2Boost:
                amounts.dr = reward.Qty;
                break;
            case DailyLoginRewardType::AutoMergeBoost:
                amounts.am = reward.Qty;
                break;
            case DailyLoginRewardType::SlowDownBoost:
                amounts.sd = reward.Qty;
                break;
        }
    }
    return amounts;
}

PanelReward RewardAmounts::AsPanelReward() const {
    PanelReward reward;
    reward.gem = gem;
    // The boosters go in the order ab, fg, dr, am, sd, with dr before am, unlike the box's rows.
    // Swapping them would credit the wrong booster.
    reward.boosters = {ab, fg, dr, am, sd};
    return reward;
}

void RewardPanel::SetupData(const RewardAmounts& amounts, const std::string& title,
                            std::function<void()> onClaimed) {
    // The title serves as both language key and fallback, so plain text that is no key can be
    // passed too.
    if (TxtTitle) TxtTitle->text = Language::GetFormat(title, title);
    OnOpen();
    Amounts = amounts;
    callback = std::move(onClaimed);
    // Cleared on each setup, so a caller that wants the win panel's prompts must set it after this
    // call.
    FromWinPanel = nullptr;
    paid_ = false;
    // This order must match Rows and RowTexts, and Pay counts on gems being at index 4.
    const std::array<int, kRows> values{amounts.ab, amounts.fg,  amounts.am,
                                        amounts.dr, amounts.gem, amounts.sd};
    const int shown =
        static_cast<int>(std::count_if(values.begin(), values.end(), [](int v) { return v > 0; }));
    int slot = 0;
    for (int i = 0; i < kRows; ++i) {
        if (RowTexts[i]) RowTexts[i]->text = "x" + std::to_string(values[i]);
        if (!Rows[i]) continue;
        Rows[i]->SetActive(values[i] > 0);
        if (values[i] <= 0) continue;
        // Two columns, filled row by row; a single reward sits in the middle.
        const float x = shown == 1 ? 0.0f : (slot % 2 == 0 ? -kColumnX : kColumnX);
        Rows[i]->localPosition = {x, kFirstRowY - kRowStep * static_cast<float>(slot / 2)};
        ++slot;
    }
    unclaimed_reward::Hold(dm()->GD, amounts.AsPanelReward());
}

void RewardPanel::OnClaim() {
    if (paid_) return;
    // The base close is called directly because this class's OnClose would call OnClaim again
    // while the box is unpaid.
    PanelUIController::OnClose(false);
    Pay();
    AfterClaim();
}

void RewardPanel::OnClose() {
    if (!paid_) {
        OnClaim();
        return;
    }
    PanelUIController::OnClose(false);
}

void RewardPanel::Pay() {
    paid_ = true;
    DataManager& data = *dm();
    // The hold is released before the amounts are credited, and the save at the end comes after
    // both.
    unclaimed_reward::Release(data.GD);
    const GameData& record = data.GD;
    if (Amounts.ab > 0) data.SetBoostAngry(record.BoostAngry + Amounts.ab);
    if (Amounts.fg > 0) data.SetBoostFastGen(record.BoostFastGen + Amounts.fg);
    if (Amounts.gem > 0) {
        eng::Node* row = Rows[4];
        uic()->AddGem(Amounts.gem, row ? row->WorldPosition() : eng::Vec2{}, true);
    }
    if (Amounts.dr > 0) data.SetBoostDoubleRich(record.BoostDoubleRich + Amounts.dr);
    if (Amounts.am > 0) data.SetBoostAutoMerge(record.BoostAutoMerge + Amounts.am);
    if (Amounts.sd > 0) data.SetBoostSlowDown(record.BoostSlowDown + Amounts.sd);
    data.Save(false);
}

void RewardPanel::AfterClaim() {
    // Taken into a local and cleared now, since the box may be set up again before the delayed
    // call runs.
    ClaimWinPanel* winPanel = FromWinPanel;
    FromWinPanel = nullptr;
    reward_kit::AfterRealSeconds(1.0f, [winPanel] {
        UIController& ui = *BehaviourCore::uic();
        ui.CheckButtons();
        if (winPanel)
            winPanel->CheckAchie();
        else
            ui.CheckShowStarterBoost();
    });
    if (callback) reward_kit::AfterRealSeconds(1.0f, callback);
}

}  // namespace sproutwar

/*
 * Offers the daily login reward and the milestone chests and pays what they hold. A claim starts
 * in OnClickDay7Claim, which marks the day, draws the rewards, holds them in the record and saves;
 * LoadReward then shows the popup, and OnClaimReward pays. If the day reached a milestone, its
 * chest waits for a tap and goes through the same popup. pending_ means the popup's reward is
 * still unpaid, and chestWaiting_ is the chest awaiting its tap, or -1; the claim steps depend on
 * both, so the order in which they change matters. Closing the panel pays whatever is left.
 */
#include "game/ui/daily/LoginRewardPanel.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/LabelLanguages.h"
#include "game/core/DataManager.h"
#include "game/core/LoginRewardTrack.h"
#include "game/online/TrackingController.h"
#include "game/progression/UnclaimedReward.h"
#include "game/tools/GameContext.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/daily/StartOfPlay.h"
#include "game/ui/rewards/RewardPanelKit.h"

namespace sproutwar {

namespace {

namespace track = login_reward_track;

constexpr eng::Color kGrey{128, 128, 128, 255};
constexpr eng::Color kNormalCard{246, 222, 178, 255};
constexpr eng::Color kCurrentCard{255, 214, 110, 255};
constexpr eng::Color kChestOn{255, 220, 90, 255};

const char* IconOf(DailyLoginRewardType type) {
    switch (type) {
        case DailyLoginRewardType::Gem:
            return "gem";
        case DailyLoginRewardType::AngryBoost:
            return "icon_angry";
        case DailyLoginRewardType::FastGenBoost:
            return "icon_fastgen";
        case DailyLoginRewardType::X2Boost:
            return "icon_doublerich";
        case DailyLoginRewardType::AutoMergeBoost:
            return "icon_automerge";
        default:
            return "";
    }
}

void ShowReward(eng::Image* icon, eng::Text* label, const DailyLoginReward& reward) {
    const bool shown = reward.RewardType != DailyLoginRewardType::SlowDownBoost;
    if (icon) {
        icon->recipe = IconOf(reward.RewardType);
        icon->node()->SetActive(shown);
    }
    if (label) label->text = shown ? "x" + std::to_string(reward.Qty) : "";
}

std::mt19937& Random() {
    // Used when the context has no generator. It is static so that each draw moves on from the
    // last instead of repeating the first.
    static std::mt19937 fallback;
    std::mt19937* random = GameContext::Get().random;
    return random ? *random : fallback;
}

RewardAmounts Scaled(RewardAmounts amounts, int multiplier) {
    amounts.ab *= multiplier;
    amounts.fg *= multiplier;
    amounts.dr *= multiplier;
    amounts.am *= multiplier;
    amounts.gem *= multiplier;
    amounts.sd = 0;  // the login track pays no slow-down
    return amounts;
}

// Scaling by 1 leaves the other amounts alone but zeroes sd, so a slow-down in the tables does not
// get into the held reward.
PanelReward Sum(const RewardAmounts& a, const RewardAmounts& b) {
    PanelReward reward = Scaled(a, 1).AsPanelReward();
    const PanelReward other = Scaled(b, 1).AsPanelReward();
    reward.gem += other.gem;
    for (size_t i = 0; i < reward.boosters.size(); ++i) reward.boosters[i] += other.boosters[i];
    return reward;
}

void SetInteractable(ScaleButton* button, bool on) {
    if (button) button->interactable(on);
}

}  // namespace

bool LoginRewardPanel::CanOffer() {
    return track::DayClaimable(dm()->GD, DataManager::NowTimestamp());
}

void LoginRewardPanel::InitData() {
    const DailyLoginData& data = gpr()->Tables().DailyLoginData;
    const DailyLoginReward* days[] = {&data.Day1, &data.Day2, &data.Day3,
                                      &data.Day4, &data.Day5, &data.Day6};
    for (int i = 0; i < kDays - 1; ++i) ShowReward(ImgDay16[i], TxtDay16Qty[i], *days[i]);
    for (size_t i = 0; i < ImgDay7.size(); ++i) {
        // The day-7 list may be shorter than the row of icons. Spare icons get a default reward
        // here and are then switched off below.
        const DailyLoginReward reward = i < data.Day7.size() ? data.Day7[i] : DailyLoginReward{};
        ShowReward(ImgDay7[i], TxtDay7Qty[i], reward);
        if (i >= data.Day7.size() && ImgDay7[i]) ImgDay7[i]->node()->SetActive(false);
    }
}

void LoginRewardPanel::OnOpen() {
    PanelUIController::OnOpen();
    InitData();
    // Runs before the tracks are drawn, as SetupDays and ShowDay30 work from this record.
    track::NormaliseForOpening(dm()->GD);
    pending_ = false;
    chestWaiting_ = -1;
    isClaimDay7 = true;
    ShowPopup(false);
    SetupDays();
    ShowDay30(dm()->GD.LoginRewardDay30);
}

void LoginRewardPanel::SetupDays() {
    const GameData& record = dm()->GD;
    const int current = record.LoginRewardDay7;
    const bool claimable = CanOffer();
    for (int day = 0; day < kDays; ++day) {
        const bool past = day < current;
        // The current card stands out only while it can be claimed now; otherwise it looks like a
        // day still to come.
        if (ImgBGDay[day])
            ImgBGDay[day]->color = day == current && claimable ? kCurrentCard
                                   : past                      ? kGrey
                                                               : kNormalCard;
        if (GOTick7Days[day]) GOTick7Days[day]->SetActive(past);
    }
}

void LoginRewardPanel::ShowDay30(int day30) {
    for (int chest = 0; chest < kChests; ++chest) {
        // Reaching the milestone day itself counts as passed. A waiting chest is lit instead, and
        // the last chest is never ticked, since reaching it starts the track again.
        const bool passed =
            day30 > track::kMilestones[chest] - 1 && chest != chestWaiting_ && chest < kChests - 1;
        const bool waiting = chest == chestWaiting_;
        if (Ske30Days[chest])
            Ske30Days[chest]->color = waiting ? kChestOn : passed ? kGrey : eng::Color::White();
        if (GOTick30Days[chest]) GOTick30Days[chest]->SetActive(passed);
    }
    // Both counts are cast first; integer division would leave the bar empty until the month was
    // full.
    if (Prg30Days)
        Prg30Days->SetFillAmount(static_cast<float>(day30) / static_cast<float>(track::kMonthDays));
    if (Txt30Days)
        Txt30Days->text = std::to_string(day30) + "/" + std::to_string(track::kMonthDays);
}

void LoginRewardPanel::OnClickDay7Claim() {
    if (pending_ || chestWaiting_ >= 0 || !CanOffer()) return;
    GameData& record = dm()->GD;
    const DailyLoginData& data = gpr()->Tables().DailyLoginData;
    const int day = std::clamp(record.LoginRewardDay7, 0, kDays - 1);
    // Looked up before ClaimDay, which moves the record on to the next day.
    const RewardAmounts amounts = RewardAmounts::FromList(track::DayRewards(data, day));
    const int chest = track::ClaimDay(record, DataManager::NowTimestamp());
    chest_ = chest >= 0 ? RewardAmounts::FromList(
                              track::MilestoneRewards(data, record.LoginRewardDay30, Random()))
                        : RewardAmounts{};
    // The day-30 chest starts the track again at once, so its day is never counted twice.
    shownDay30_ = record.LoginRewardDay30;
    if (chest == kChests - 1) track::ClaimMilestone(record);
    reachedChest_ = chest;
    // Day and chest are held as one sum before the save, so the claimed day is saved together with
    // what is still owed for it.
    unclaimed_reward::Hold(record, Sum(amounts, chest_));
    dm()->Save(false);
    isClaimDay7 = true;
    LoadReward(amounts, "TXT_DAY", day + 1);
}

void LoginRewardPanel::OnClickDay30Claim(int chest) {
    if (pending_ || chest != chestWaiting_) return;
    chestWaiting_ = -1;
    isClaimDay7 = false;
    // The contents were drawn at the day's claim, so the wait for the tap cannot change them.
    LoadReward(chest_, "TXT_LOGIN_CHEST", track::kMilestones[chest]);
}

void LoginRewardPanel::OnClickDay(int day) {
    if (day == dm()->GD.LoginRewardDay7) OnClickDay7Claim();
}

// The rows in two columns, filled row by row; a single reward sits in the middle.
void LoginRewardPanel::LoadReward(const RewardAmounts& amounts, const char* titleKey,
                                  int titleDay) {
    if (TxtPopupTitle)
        if (auto* binder = TxtPopupTitle->node()->GetComponent<LabelLanguages>())
            binder->SetFormat(titleKey, {std::to_string(titleDay)});
    shown_ = Scaled(amounts, 1);
    angryqty = shown_.ab;
    fastgenqty = shown_.fg;
    x2qty = shown_.dr;
    automergeqty = shown_.am;
    gemqty = shown_.gem;
    // The order here has to match the rows in GORw and TxtRw; Pay relies on gems being last.
    const int values[kRewardRows] = {angryqty, fastgenqty, x2qty, automergeqty, gemqty};
    const int shown = static_cast<int>(
        std::count_if(std::begin(values), std::end(values), [](int v) { return v > 0; }));
    int slot = 0;
    for (int i = 0; i < kRewardRows; ++i) {
        if (TxtRw[i]) TxtRw[i]->text = "x" + std::to_string(values[i]);
        if (!GORw[i]) continue;
        GORw[i]->SetActive(values[i] > 0);
        if (values[i] <= 0) continue;
        // Only rows with something in them take a slot. Three rewards land at (-1.8, 1.7), (2.2,
        // 1.7) and (-1.8, 0.45): slot 2 is even, so it goes left, and 2 / 2 = 1 drops it by 1.25.
        const float x = shown == 1 ? 0.4f : (slot % 2 == 0 ? -1.8f : 2.2f);
        GORw[i]->localPosition = {x, 1.7f - 1.25f * static_cast<float>(slot / 2)};
        ++slot;
    }
    pending_ = true;
    ShowPopup(true);
    SetPopupButtons(true);
    if (BtnClaimX2) BtnClaimX2->node()->SetActive(reward_kit::VideoOffered());
}

void LoginRewardPanel::OnClaimReward(bool x2) {
    if (!pending_) return;
    // Cleared before paying, so a second call for the same popup finds nothing to pay.
    pending_ = false;
    ShowPopup(false);
    GameData& record = dm()->GD;
    // Doubling applies to the reward on the popup only; a chest behind it gets its own choice.
    Pay(shown_, x2 ? 2 : 1);
    if (!isClaimDay7) {
        unclaimed_reward::Release(record);
        dm()->Save(false);
        ShowDay30(record.LoginRewardDay30);
        CloseSoon();
        return;
    }
    // Steps back from the day ClaimDay moved on to, wrapping round: with seven days, 1 gives (1 +
    // 6) % 7 = 0, and 0 gives 6, the last day.
    const int day = (record.LoginRewardDay7 + kDays - 1) % kDays;
    if (GOTick7Days[day]) GOTick7Days[day]->SetActive(true);
    if (ImgBGDay[day]) ImgBGDay[day]->color = kGrey;
    if (reachedChest_ >= 0) {
        // The day is paid, so the hold shrinks to the chest alone; keeping the old sum would leave
        // the day owed a second time.
        unclaimed_reward::Hold(record, Sum(chest_, RewardAmounts{}));
        chestWaiting_ = reachedChest_;
    } else {
        unclaimed_reward::Release(record);
    }
    reachedChest_ = -1;
    dm()->Save(false);
    // Shows the count as it was at the claim: after the last chest the record has already started
    // over, and the track would look empty while the chest waits. chestWaiting_ is set by now, so
    // that chest lights up.
    ShowDay30(shownDay30_);
    if (chestWaiting_ < 0) CloseSoon();
}

void LoginRewardPanel::OnWatch() {
    if (!pending_) return;
    SetPopupButtons(false);
    rewarded_video::Show([this] { OnClaimX2(); },
                         [this] {
                             // Closing the panel meanwhile has already paid the single reward, so
                             // the buttons come back only while there is still something to claim.
                             if (pending_) SetPopupButtons(true);
                         });
}

void LoginRewardPanel::Pay(const RewardAmounts& amounts, int multiplier) {
    DataManager& data = *dm();
    const GameData& record = data.GD;
    const RewardAmounts paid = Scaled(amounts, multiplier);
    if (paid.ab > 0) data.SetBoostAngry(record.BoostAngry + paid.ab);
    if (paid.fg > 0) data.SetBoostFastGen(record.BoostFastGen + paid.fg);
    if (paid.dr > 0) data.SetBoostDoubleRich(record.BoostDoubleRich + paid.dr);
    if (paid.am > 0) data.SetBoostAutoMerge(record.BoostAutoMerge + paid.am);
    if (paid.gem > 0) {
        eng::Node* row = GORw[kRewardRows - 1];
        uic()->AddGem(paid.gem, row ? row->WorldPosition() : eng::Vec2{}, true);
        trc()->LogEarnGem("daily_reward", amounts.gem);
    }
    reward_kit::AfterRealSeconds(kCloseDelaySeconds, [] { BehaviourCore::uic()->CheckButtons(); });
}

void LoginRewardPanel::ShowPopup(bool shown) {
    if (GORewardPanel) GORewardPanel->SetActive(shown);
    if (GOTracks) GOTracks->SetActive(!shown);
}

void LoginRewardPanel::SetPopupButtons(bool interactable) {
    SetInteractable(BtnClaim, interactable);
    SetInteractable(BtnClaimX2, interactable);
}

void LoginRewardPanel::CloseSoon() {
    reward_kit::AfterRealSeconds(kCloseDelaySeconds, [this] {
        // Checked again after the delay, because the player may have closed the panel or started
        // another claim in the meantime.
        if (IsOpen && !pending_ && chestWaiting_ < 0) OnClose();
    });
}

// Whatever the claim drew is paid as the closing takes it away: the reward on the popup, then
// a chest still waiting for its tap.
void LoginRewardPanel::OnClose() {
    // The popup's reward goes first, because paying a day may put a chest in waiting, which the
    // next test then picks up.
    if (pending_) OnClaimReward(false);
    if (chestWaiting_ >= 0) {
        OnClickDay30Claim(chestWaiting_);
        OnClaimReward(false);
    }
    PanelUIController::OnClose();
    start_of_play::OfferAfterLogin();
}

}  // namespace sproutwar

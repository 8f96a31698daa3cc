/*
 * Fills the rows of the mission panel from copies of their records and carries out their claim and
 * go controls. SetupData stores the record in the row and sets the widgets from it. A claim asks
 * the mission book, which returns an empty optional when there is nothing to pay; otherwise the
 * payout goes to the UI controller, the record is saved and the panel rereads its rows. The go
 * control closes the panel first and then opens the place for the goal, where there is one.
 */
#include "game/ui/daily/MissionItems.h"

#include <algorithm>
#include <string>

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/LabelLanguages.h"
#include "game/core/DataManager.h"
#include "game/core/ToolHelper.h"
#include "game/online/TrackingController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/UIController.h"
#include "game/ui/boosters/AngryPanel.h"
#include "game/ui/boosters/AutoMergePanel.h"
#include "game/ui/boosters/DoubleRichPanel.h"
#include "game/ui/boosters/FastGenPanel.h"
#include "game/ui/daily/MissionPanel.h"
#include "game/ui/shop/GemShopHandler.h"
#include "game/ui/shop/ShopPanel.h"
#include "game/ui/shop/ShopUIController.h"

namespace sproutwar {

namespace {

void SetShown(ScaleButton* button, bool shown) {
    if (button) button->node()->SetActive(shown);
}

void SetShown(eng::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// The label follows the language through its binder, with the values filled in.
void ShowFormat(eng::Text* label, const std::string& key, std::vector<std::string> args) {
    if (!label) return;
    // Without a binder the text is set once and stays in the language of that moment.
    if (auto* binder = label->node()->GetComponent<LabelLanguages>())
        binder->SetFormat(key, std::move(args));
    else
        label->text = Language::GetFormat(key, key, args);
}

eng::Vec2 Where(const eng::Image* icon) {
    return icon ? icon->node()->WorldPosition() : eng::Vec2{};
}

// Both row types reach the free gem video through the shop's own handler; with no shop panel or
// handler, nothing happens.
void WatchFreeGem() {
    sproutwar::ShopPanel* shop = BehaviourCore::uic()->ShopPanel;
    if (shop && shop->GemShopHandler) shop->GemShopHandler->OnWatch();
}

// The achievement row's goal: which language key, with which value.
struct AchievementName {
    const char* key;
    std::vector<std::string> args;
};

// Condition counts from 0 and is shown from 1, so a Condition of 17 reads as stage 18. The order
// of the arguments has to match the placeholders in the language strings.
AchievementName NameOf(const AchievementRow& row) {
    switch (row.Request) {
        case AchievementRequest::GetPlant:
            return {"ACHIE_GET_PLANT",
                    {std::to_string(row.Target), std::to_string(row.Condition + 1)}};
        case AchievementRequest::VictoryStage:
            return {"ACHIE_VICTORY_STAGE", {std::to_string(row.Condition + 1)}};
        case AchievementRequest::UnlockSlot:
            return {"ACHIE_UNLOCK_SLOT", {std::to_string(row.Condition + 1)}};
        case AchievementRequest::KillMiniBoss:
            return {"ACHIE_KILL_MINI_BOSS", {std::to_string(row.Target)}};
        case AchievementRequest::CompleteDailyMission:
            return {"ACHIE_COMPLETE_DAILY_MISSION", {std::to_string(row.Target)}};
        // WatchVideoAds is handled here, as is any request with no case above, so a new request
        // needs its own case to get its own text.
        default:
            return {"ACHIE_WATCH_VIDEO_ADS", {std::to_string(row.Target)}};
    }
}

}  // namespace

std::string AchievementText(const AchievementRow& row) {
    if (row.Finished) return Language::GetFormat("TXT_ACHIE_COMPLETED", "Completed");
    const AchievementName name = NameOf(row);
    return Language::GetFormat(name.key, name.key, name.args);
}

void DailyMissionItem::SetupData(const DailyMissionPlayerData& data) {
    Data = data;
    DataManager* dm = BehaviourCore::dm();
    const DailyMissionData* mission = dm->Missions().Mission(Data);
    if (!mission) return;
    ShowFormat(TxtName, mission->NameString, {std::to_string(mission->Quantity)});
    // A plant cost of 1000 gives 500. The amount is kept in the row and handed to
    // ClaimDailyMission, so a claim passes the figure worked out here even if the shop plant has
    // changed meanwhile.
    reward = dm->PlantCost(dm->ShopLevelPlant()) * 0.5;
    const bool gem = mission->RewardType == DailyMissionRewardType::Gem;
    if (TxtRewardQty)
        TxtRewardQty->text = "+" + (gem ? std::to_string(mission->RewardQuantity)
                                        : ToolHelper::FormatDouble(reward));
    if (ImgRewardIcon) ImgRewardIcon->recipe = gem ? "gem" : "coin";
    UpdateProcess();
    Done = Data.Done;
}

void DailyMissionItem::UpdateProcess() {
    const DailyMissionData* mission = BehaviourCore::dm()->Missions().Mission(Data);
    // At least 1, so the division below holds even for a missing mission or a quantity of 0. With
    // a target of 5, a count of 7 shows a full bar and 5/5.
    const int target = mission ? std::max(mission->Quantity, 1) : 1;
    if (ImgProcess)
        ImgProcess->SetFillAmount(
            std::min(1.0f, static_cast<float>(Data._Quantity) / static_cast<float>(target)));
    if (TxtProcess)
        TxtProcess->text =
            std::to_string(std::min(Data._Quantity, target)) + "/" + std::to_string(target);
    // Go while unfinished, claim once done, and the clear mark after the claim. One of the three
    // shows at a time as long as a claimed mission is also done.
    SetShown(BtnGo, !Data.Done);
    SetShown(BtnClaim, Data.Done && !Data.Claim);
    SetShown(GOClear, Data.Claim);
}

void DailyMissionItem::OnClaim() {
    DataManager* dm = BehaviourCore::dm();
    const std::optional<MissionPayout> payout = dm->Missions().ClaimDailyMission(Data.ID, reward);
    if (!payout) return;
    UIController* ui = BehaviourCore::uic();
    if (payout->type == DailyMissionRewardType::Gem) {
        const int gems = static_cast<int>(payout->amount);
        ui->AddGem(gems, Where(ImgRewardIcon), true);
        BehaviourCore::trc()->LogEarnGem("daily_mission", gems);
    } else {
        ui->AddGold(payout->amount, Where(ImgRewardIcon), true, false, {});
    }
    // Saved after the payout call, so that the claim and its pay go into the same save.
    dm->Save(false);
    ui->OnDailyMissionItemUIInit();
    // The refresh sorts the missions again and may put another one into this row, so code after it
    // must not rely on Data or reward.
    if (Panel) Panel->RefreshDailyMissions();
}

void DailyMissionItem::OnAction() {
    const DailyMissionData* mission = BehaviourCore::dm()->Missions().Mission(Data);
    if (Panel) Panel->OnClose();
    if (!mission) return;
    UIController* ui = BehaviourCore::uic();
    switch (mission->Request) {
        case DailyMissionRequest::GetFreeGem:
            WatchFreeGem();
            break;
        case DailyMissionRequest::UseAngryBoost:
            if (ui->AngryPanel) ui->AngryPanel->OnOpenNormal();
            break;
        case DailyMissionRequest::UseFastGenBoost:
            if (ui->FastGenPanel) ui->FastGenPanel->OnOpenNotFree();
            break;
        case DailyMissionRequest::UseDoubleRichBoost:
            if (ui->DoubleRichPanel) ui->DoubleRichPanel->OnOpenNormal();
            break;
        case DailyMissionRequest::UseAutoMergeBoost:
            if (ui->AutoMergePanel) ui->AutoMergePanel->OnOpenNormal();
            break;
        // Other requests have nothing to open here; closing the panel is all the control does.
        default:
            break;
    }
}

void AchievementItem::SetupData(const AchievementRow& row) {
    Row = row;
    if (Row.Finished) {
        ShowFormat(TxtName, "TXT_ACHIE_COMPLETED", {});
    } else {
        const AchievementName name = NameOf(Row);
        ShowFormat(TxtName, name.key, name.args);
    }
    if (TxtRewardQty) TxtRewardQty->text = "+" + std::to_string(Row.Reward);
    if (TxtRewardQty) TxtRewardQty->node()->Parent()->SetActive(!Row.Finished);
    if (ImgProgress) ImgProgress->SetFillAmount(Fill());
    if (TxtProgress)
        TxtProgress->text = Row.Finished ? ""
                                         : std::to_string(std::min(Row.CurrentQty, Row.Target)) +
                                               "/" + std::to_string(Row.Target);
    const bool stars = Row.Request == AchievementRequest::GetPlant;
    // TotalStar sets how many stars show and Star how many are gold: with 3 and 1, one is gold,
    // two are dull and the fourth is hidden. Other kinds of achievement show none.
    for (int i = 0; i < kMaxStars; ++i) {
        if (!StarOn[i]) continue;
        StarOn[i]->node()->SetActive(stars && i < Row.TotalStar);
        StarOn[i]->color =
            i < Row.Star ? eng::Color{255, 200, 40, 255} : eng::Color{170, 150, 120, 255};
    }
    // Relies on a finished row not being marked Done; otherwise the claim control and the clear
    // mark would show together.
    SetShown(BtnClaim, Row.Done);
    SetShown(BtnGo, !Row.Done && !Row.Finished);
    SetShown(GOClear, Row.Finished);
}

float AchievementItem::Fill() const {
    if (Row.Finished) return 1.0f;
    if (Row.Target <= 0) return 0.0f;
    return std::min(1.0f, static_cast<float>(Row.CurrentQty) / static_cast<float>(Row.Target));
}

void AchievementItem::OnClaim() {
    DataManager* dm = BehaviourCore::dm();
    // The plant ID goes along because the request alone does not tell one plant's row from
    // another's.
    const std::optional<int> gems =
        dm->Missions().ClaimAchievement(Row.Request, Row.AchieGetPlantID);
    if (!gems) return;
    BehaviourCore::uic()->AddGem(*gems, Root ? Root->WorldPosition() : eng::Vec2{}, true);
    BehaviourCore::trc()->LogEarnGem("achievement", *gems);
    dm->Save(false);
    if (Panel) {
        // Rereads and sorts the rows, so this item may hold another achievement afterwards.
        Panel->SetupAchieData();
        Panel->CheckNotiTab();
    }
}

void AchievementItem::OnAction() {
    if (Panel) Panel->OnClose();
    UIController* ui = BehaviourCore::uic();
    if (Row.Request == AchievementRequest::GetPlant) {
        if (ui->ShopUIController) ui->ShopUIController->OnOpen();
    } else if (Row.Request == AchievementRequest::WatchVideoAds) {
        WatchFreeGem();
    }
}

}  // namespace sproutwar

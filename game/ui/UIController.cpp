#include "game/ui/UIController.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleRandom.h"
#include "game/battle/GameplayController.h"
#include "game/battle/SpawnableItem.h"
#include "game/config/Constants.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/GameContext.h"
#include "game/core/ToolHelper.h"
#include "game/tools/SmartPool.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/SoundController.h"
#include "game/ui/TextGold.h"
#include "game/ui/Vibration.h"
#include "platform/DeviceInfo.h"

namespace {

// 5 or 6 coins per credit, so a counter never fills in one visible step.
int CounterCoinCount() {
    return std::uniform_int_distribution<int>(5, 6)(BattleRandom());
}

// The class name a panel is known by in the scenario dump, without its namespaces.
std::string ClassName(const PanelUIController& panel) {
    const char* mangled = typeid(panel).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && readable ? readable.get() : mangled;
    size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

void UIController::StartUI() {
    StartRoutine(IStartUI());
}

// Our canvas keeps one portrait size on every screen and the pointer is single, so the
// scaler and multi-touch settings of a phone have nothing to change here.
eng::Routine UIController::IStartUI() {
    co_await eng::NextFrame();
    CreateValueToSkill.Invoke();
    CollectButtons();

    DataManager* data = dm();
    LastGold = data->Gold();
    LastGem = data->Gem();
    ShowGoldText(LastGold);
    ShowGemText(LastGem);
    SubscribeRecord();
    SubscribeBoosterTimes();

    UpdateAngryBtn();
    UpdateFastGenBtn();
    UpdateDoubleRichBtn();
    UpdateAutoMergeBtn();
    UpdateSlowDownBtn();
    CheckBtnMission();
    CheckSettingButton();
    OnDailyMissionItemUIInit();
    GenerateBGChapter();
    CheckButtons();
    ShowTestZone();

    if (data->CheckCalcOfflineTime) data->CalcOfflineTime(data->OfflineSeconds);
    if (data->GD.EventShowSessionType != EventActivatedType::None && data->OfflineSeconds < 60.0) {
        OpenPendingPanel("the live event's panel");
        data->GD.EventShowSessionType = EventActivatedType::None;
    }

    sc()->Init();
    data->StartUpdateTimer();
    data->StartUpdateTimerRealTime();
    if (data->GD.TimeFastGen > 0) gpc()->StartFastGen(true);
    if (data->GD.TimeSlowDown > 0 && EffectSnow) {
        EffectSnow->SetActive(false);
        EffectSnow->SetActive(true);
    }
    co_await eng::NextFrame();

    FillTestZone();
    data->UILoaded = true;
}

void UIController::SubscribeRecord() {
    UnsubscribeRecord();
    DataManager* data = dm();
    recordSubscriptions_ = {data->OnGoldChange.Add([this] { OnGoldChange(); }),
                            data->OnGemChange.Add([this] { OnGemChange(); }),
                            data->OnHighestPlantLevelChange.Add([this] { OnUpdateBtnAddPlant(); })};
}

void UIController::UnsubscribeRecord() {
    if (recordSubscriptions_.empty() || !DataManager::HasInstance()) return;
    DataManager* data = DataManager::Instance();
    data->OnGoldChange.Remove(recordSubscriptions_[0]);
    data->OnGemChange.Remove(recordSubscriptions_[1]);
    data->OnHighestPlantLevelChange.Remove(recordSubscriptions_[2]);
    recordSubscriptions_.clear();
}

void UIController::OnDestroy() {
    UnsubscribeRecord();
    UnsubscribeBoosterTimes();
    CreateValueToSkill = Action();
}

void UIController::CollectButtons() {
    BtnsUI.clear();
    eng::Scene* scene = node()->GetScene();
    eng::Node* root = scene ? &scene->Root() : node();
    root->Visit([this](eng::Node& each) {
        if (auto* button = each.GetComponent<ScaleButton>()) BtnsUI.push_back(button);
    });
}

void UIController::AddGold(double gold, eng::Vec2 pos, bool show, bool spawn, eng::Vec2 posText) {
    ShowGoldPos = pos;
    ShowGoldUI = show;
    dm()->SetGold(dm()->Gold() + gold);
    if (!spawn) return;
    sc()->PlaySound("coin");
    SpawnFloatingGold(gold, posText);
}

void UIController::SpawnFloatingGold(double gold, eng::Vec2 posText) {
    eng::Node* label = gpr()->SpawnSomething(kFloatingGoldTemplate, posText, 0.0f,
                                             kFloatingGoldSeconds, Canvas, false, false);
    if (!label) return;
    if (auto* text = label->GetComponent<TextGold>())
        text->SetText(dm()->GD.DoubleRiching ? gold / 2.0 : gold, true, false);
}

void UIController::AddGem(int gem, eng::Vec2 pos, bool show) {
    ShowGemPos = pos;
    ShowGemUI = show;
    dm()->SetGem(dm()->Gem() + gem);
    sc()->PlaySound("gem");
}

void UIController::OnGoldChange() {
    OnUpdateBtnAddPlant();
    const double value = dm()->Gold();
    StartRoutine(ISettleGold());
    if (value <= LastGold) {
        LastGold = value;
        ShowGoldText(value);
        return;
    }
    const int n = CounterCoinCount();
    const double each = (value - LastGold) / n;
    const bool vibrate = ShowGoldUI;
    auto arrive = [this, each, vibrate] {
        LastGold += each;
        ShowGoldText(LastGold);
        if (vibrate) Vibration::Vibrate(kCounterVibrationMs);
    };
    auto done = [this] {
        LastGold = dm()->Gold();
        ShowGoldText(LastGold);
    };
    const eng::Vec2 target = TfIconGold ? TfIconGold->WorldPosition() : eng::Vec2{};
    SpawnSomething(SrIconGold, n, kCounterFlightSpeed, ShowGoldPos, target, done, arrive,
                   ShowGoldUI, false, true, kCounterSortOrder);
}

void UIController::OnGemChange() {
    OnUpdateBtnAddPlant();
    const int value = dm()->Gem();
    StartRoutine(ISettleGem());
    if (value <= LastGem) {
        LastGem = value;
        ShowGemText(value);
        return;
    }
    const int n = CounterCoinCount();
    const int each = (value - LastGem) / n;
    const bool vibrate = ShowGemUI;
    auto arrive = [this, each, vibrate] {
        LastGem += each;
        ShowGemText(LastGem);
        if (vibrate) Vibration::Vibrate(kCounterVibrationMs);
    };
    auto done = [this] {
        LastGem = dm()->Gem();
        ShowGemText(LastGem);
    };
    const eng::Vec2 target = TfIconGem ? TfIconGem->WorldPosition() : eng::Vec2{};
    SpawnSomething(SrIconGem, n, kCounterFlightSpeed, ShowGemPos, target, done, arrive, ShowGemUI,
                   false, true, kCounterSortOrder);
}

eng::Routine UIController::ISettleGold() {
    co_await eng::WaitReal(kCounterSettleSeconds);
    ShowGoldText(dm()->Gold());
}

eng::Routine UIController::ISettleGem() {
    co_await eng::WaitReal(kCounterSettleSeconds);
    ShowGemText(dm()->Gem());
}

void UIController::ShowGoldText(double gold) {
    if (TxtGold) TxtGold->text = ToolHelper::FormatDouble(gold);
}

void UIController::ShowGemText(int gem) {
    if (TxtGem) TxtGem->text = Constants::FormatNum(gem);
}

void UIController::SpawnSomething(const std::string& sprite, int qty, float speed, eng::Vec2 pos,
                                  eng::Vec2 des, std::function<void()> callback,
                                  std::function<void()> itemCallback, bool show, bool particle,
                                  bool ignoreTimeScale, int orderInLayer) {
    StartRoutine(ISpawnSomething(sprite, qty, speed, pos, des, std::move(callback),
                                 std::move(itemCallback), show, particle, ignoreTimeScale,
                                 orderInLayer));
}

eng::Routine UIController::ISpawnSomething(std::string sprite, int qty, float speed, eng::Vec2 pos,
                                           eng::Vec2 des, std::function<void()> callback,
                                           std::function<void()> itemCallback, bool show,
                                           bool particle, bool ignoreTimeScale, int orderInLayer) {
    auto flying = std::make_shared<int>(0);
    for (int i = 0; i < qty; ++i) {
        eng::Node* item = SmartPool::Instance()->Spawn(kFlyingItemTemplate, pos, 0.0f);
        auto* flight = item ? item->GetComponent<SpawnableItem>() : nullptr;
        if (flight) {
            if (Canvas) item->SetParent(Canvas, true);
            const float scale = show ? 1.0f : 0.0f;
            item->localScale = {scale, scale};
            if (flight->SrItem)
                flight->SrItem->params.tint = particle ? eng::Color::Clear() : eng::Color::White();
            ++*flying;
            flight->Fly(sprite, des, speed, orderInLayer, ignoreTimeScale, [flying, itemCallback] {
                --*flying;
                if (itemCallback) itemCallback();
            });
        }
        co_await eng::NextFrame();
    }
    std::function<bool()> allArrived = [flying] { return *flying <= 0; };
    co_await eng::WaitUntil(std::move(allArrived));
    if (callback) callback();
}

bool UIController::HavePanelOpen() const {
    return std::any_of(Panels.begin(), Panels.end(),
                       [](const PanelUIController* panel) { return panel->IsOpen; });
}

void UIController::SetisShowUI(bool value) {
    isShowUI_ = value;
    if (value) CancelShowHand();
}

nlohmann::ordered_json UIController::HudDump() const {
    nlohmann::ordered_json hud = nlohmann::ordered_json::object();
    hud["gold"] = TxtGold ? TxtGold->text : "";
    hud["gem"] = TxtGem ? TxtGem->text : "";
    return hud;
}

std::vector<std::string> UIController::OpenPanelNames() const {
    std::vector<std::string> names;
    for (const PanelUIController* panel : Panels)
        if (panel->IsOpen) names.push_back(ClassName(*panel));
    return names;
}

void UIController::OpenPendingPanel(const std::string& panel) {
    eng::Log("HUD: " + panel + " would open");
}

void UIController::ShowTestZone() {
    if (!GOTestZone) return;
    const plat::DeviceInfo* device = GameContext::Get().device;
    const std::vector<std::string>& listed = gpr()->TestDevice();
    const bool listedDevice =
        device && !device->DeviceId().empty() &&
        std::find(listed.begin(), listed.end(), device->DeviceId()) != listed.end();
    GOTestZone->SetActive(listedDevice);
}

void UIController::FillTestZone() {
    if (!GOTestZone || !GOTestZone->ActiveSelf()) return;
    const GameData& record = dm()->GD;
    if (TxtTestMaxFreeGemAds)
        TxtTestMaxFreeGemAds->text = std::to_string(gpr()->Tables().AdsConfig.MaxFreeGemAds);
    if (TxtTestWatchFreeGem) TxtTestWatchFreeGem->text = std::to_string(record.CountWatchFreeGem);
    if (TxtTestWatchFreeGemMoneyTree)
        TxtTestWatchFreeGemMoneyTree->text = std::to_string(record.CountWatchFreeGemMoneyTree);
}

/*
 * Runs the main screen's HUD: it starts the screen in a fixed order, keeps the gold and gem
 * counters in step with the record, and flies items across the canvas. Credits go from AddGold or
 * AddGem to the wallet and come back through OnCreditComing and OnCredited, which handle the
 * counters, sounds and floating text. Changes of the record arrive by subscriptions made in
 * IStartUI and dropped in OnDestroy. Long-running work is done in routines spread over frames.
 */
#include "game/ui/UIController.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Text.h"
#include "game/battle/SpawnableItem.h"
#include "game/config/Constants.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/SoundController.h"
#include "game/core/ToolHelper.h"
#include "game/core/Vibration.h"
#include "game/events/EventController.h"
#include "game/garden/GameplayController.h"
#include "game/progression/ChapterRecord.h"
#include "game/progression/UnclaimedReward.h"
#include "game/tools/ServiceRegistry.h"
#include "game/tools/SmartPool.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/ScaleButton.h"
#include "game/ui/TextGold.h"
#include "game/ui/daily/StartOfPlay.h"
#include "game/ui/rewards/OfflineRewardPanel.h"
#include "game/ui/store/ValueGemPanel.h"

namespace sproutwar {

namespace {

// The class name a panel is known by in the scenario dump, without its namespaces.
std::string ClassName(const PanelUIController& panel) {
    // `panel` is a reference to a polymorphic type, so this gives the class of the actual object
    // and not PanelUIController.
    const char* mangled = typeid(panel).name();
    int status = 0;
    // __cxa_demangle returns memory from malloc, so it is released with std::free and not delete.
    // If it fails, the raw name is used.
    std::unique_ptr<char, void (*)(void*)> readable(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && readable ? readable.get() : mangled;
    // "sproutwar::SettingPanel" becomes "SettingPanel"; a name without "::" is returned whole.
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
    // Gives up the rest of this frame, so the code that called StartUI finishes before the work
    // below begins.
    co_await eng::NextFrame();
    CreateValueToSkill.Invoke();
    CollectButtons();

    DataManager* data = dm();
    // The counters take their starting values before the subscriptions exist, so later changes are
    // counted from what is already on screen.
    goldCounter_.ShowNow(data->Gold());
    gemCounter_.ShowNow(data->Gem());
    SubscribeRecord();
    boosters_.SubscribeTimes();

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
    testZone_.ShowForListedDevice();

    // Progress is bounded by the number of map entries before rewards are paid or panels open.
    chapter_record::ClampProgress(data->GD, gpr()->Tables().MapData.size());
    unclaimed_reward::PayHeld(*data);
    ec()->Check();
    // Has to come before the login check below, which looks at whether the offline panel is open.
    if (data->CheckCalcOfflineTime) data->CalcOfflineTime(data->OfflineSeconds);
    // Without an offline reward to hand over, the login reward of a new day opens by itself.
    if (!(Rewards.Offline && Rewards.Offline->IsOpen)) start_of_play::OpenLoginRewardIfDue();
    // Reopens an event only after a short absence: 59 seconds passes, 60 does not. The type is
    // then cleared so this happens once.
    if (data->GD.EventShowSessionType != EventActivatedType::None && data->OfflineSeconds < 60.0) {
        ec()->OnClickBtn();
        data->GD.EventShowSessionType = EventActivatedType::None;
    }

    sc()->Init();
    data->StartUpdateTimer();
    data->StartUpdateTimerRealTime();
    // Fast generation with time left in the record is taken up again.
    if (data->GD.TimeFastGen > 0) gpc()->StartFastGen(true);
    boosters_.RestartSnowIfSlowed(data->GD);
    co_await eng::NextFrame();

    testZone_.Fill(dm()->GD, gpr()->Tables());
    // Set last, after the second frame's wait, so whoever reads it finds every step above done.
    data->UILoaded = true;
}

void UIController::SubscribeRecord() {
    // Drops earlier subscriptions first, so a second call does not make every change run its
    // handler twice.
    UnsubscribeRecord();
    DataManager* data = dm();
    // The order gold, gem, plant level is relied on by UnsubscribeRecord, which removes by index.
    recordSubscriptions_ = {data->OnGoldChange.Add([this] { OnGoldChange(); }),
                            data->OnGemChange.Add([this] { OnGemChange(); }),
                            data->OnHighestPlantLevelChange.Add([this] { OnUpdateBtnAddPlant(); })};
}

void UIController::UnsubscribeRecord() {
    // The data manager may be gone before this object at shutdown; asking first avoids calling
    // Instance() then.
    if (recordSubscriptions_.empty() || !DataManager::HasInstance()) return;
    DataManager* data = DataManager::Instance();
    data->OnGoldChange.Remove(recordSubscriptions_[0]);
    data->OnGemChange.Remove(recordSubscriptions_[1]);
    data->OnHighestPlantLevelChange.Remove(recordSubscriptions_[2]);
    recordSubscriptions_.clear();
}

void UIController::OnDestroy() {
    UnsubscribeRecord();
    boosters_.UnsubscribeTimes();
    // Replaced with an empty action, so handlers added to it do not outlive the screen.
    CreateValueToSkill = Action();
}

void UIController::CollectButtons() {
    BtnsUI.clear();
    eng::Scene* scene = node()->GetScene();
    // Searches the whole scene, or only this node's own tree when it is in none. The list is a
    // snapshot of plain pointers: buttons built later are missing until it is collected again.
    eng::Node* root = scene ? &scene->Root() : node();
    root->Visit([this](eng::Node& each) {
        if (auto* button = each.GetComponent<ScaleButton>()) BtnsUI.push_back(button);
    });
}

void UIController::AwakeService() {
    // The service is tied to this node's life, and it is how the wallet's credits reach this
    // class.
    ServiceRegistry::Current().Provide<WalletListener>(this, node()->Life());
}

void UIController::AddGold(double gold, eng::Vec2 pos, bool show, bool spawn, eng::Vec2 posText) {
    // The place and display flags travel with the money, since the wallet calls back with the same
    // move and the HUD needs them then.
    dm()->GetWallet().Credit(
        {Currency::Gold, gold, MoneyReason::HudCredit, {pos, show, spawn, posText}});
}

void UIController::AddGem(int gem, eng::Vec2 pos, bool show) {
    dm()->GetWallet().Credit(
        {Currency::Gem, static_cast<double>(gem), MoneyReason::HudCredit, {pos, show, true, pos}});
}

void UIController::OnCreditComing(const MoneyMove& credit) {
    HudCounter& counter = credit.currency == Currency::Gold ? goldCounter_ : gemCounter_;
    counter.ExpectCoinsFrom(credit.origin.from, credit.origin.show);
}

void UIController::OnCredited(const MoneyMove& credit) {
    // A credit without `spawn` is silent: no sound and no floating text. Gems get a sound but no
    // text.
    if (!credit.origin.spawn) return;
    if (credit.currency == Currency::Gem) {
        sc()->PlaySound("gem");
        return;
    }
    sc()->PlaySound("coin");
    SpawnFloatingGold(credit.amount, credit.origin.textAt);
}

void UIController::SpawnFloatingGold(double gold, eng::Vec2 posText) {
    // The label is spawned with a lifetime, so nothing here has to remove it.
    eng::Node* label = gpr()->SpawnSomething(kFloatingGoldTemplate, posText, 0.0f,
                                             kFloatingGoldSeconds, Canvas, false, false);
    if (!label) return;
    // The credited amount is already doubled while double gold runs, and TextGold adds " x2"
    // itself: 200 is shown as "+100 x2".
    if (auto* text = label->GetComponent<TextGold>())
        text->SetText(dm()->GD.DoubleRiching ? gold / 2.0 : gold, true, false);
}

HudCounter::Spec UIController::GoldCounterSpec() {
    return {"coin", [] { return dm()->Gold(); },
            [](double gold) { return ToolHelper::FormatDouble(gold); }, false};
}

HudCounter::Spec UIController::GemCounterSpec() {
    // Counters work in doubles; an int survives the trip there and back exactly.
    return {"gem", [] { return static_cast<double>(dm()->Gem()); },
            [](double gem) { return Constants::FormatNum(static_cast<int>(gem)); }, true};
}

void UIController::OnGoldChange() {
    // Gold, gems and the highest plant level all refresh the add-plant button, so each of their
    // handlers calls this.
    OnUpdateBtnAddPlant();
    goldCounter_.OnRecordChange();
}

void UIController::OnGemChange() {
    OnUpdateBtnAddPlant();
    gemCounter_.OnRecordChange();
}

void UIController::SpawnSomething(const std::string& sprite, int qty, float speed, eng::Vec2 pos,
                                  eng::Vec2 des, std::function<void()> callback,
                                  std::function<void()> itemCallback, bool show, bool particle,
                                  bool ignoreTimeScale, int orderInLayer) {
    // Returns at once; `callback` comes frames later, when the last item has landed.
    StartRoutine(ISpawnSomething(sprite, qty, speed, pos, des, std::move(callback),
                                 std::move(itemCallback), show, particle, ignoreTimeScale,
                                 orderInLayer));
}

// Parameters are taken by value because the routine outlives the call that started it; references
// would dangle after the first wait.
eng::Routine UIController::ISpawnSomething(std::string sprite, int qty, float speed, eng::Vec2 pos,
                                           eng::Vec2 des, std::function<void()> callback,
                                           std::function<void()> itemCallback, bool show,
                                           bool particle, bool ignoreTimeScale, int orderInLayer) {
    // Shared between the routine and each flight's landing handler, so the count lives until the
    // last of them is done.
    auto flying = std::make_shared<int>(0);
    for (int i = 0; i < qty; ++i) {
        eng::Node* item = SmartPool::Instance()->Spawn(kFlyingItemTemplate, pos, 0.0f);
        auto* flight = item ? item->GetComponent<SpawnableItem>() : nullptr;
        if (flight) {
            if (Canvas) item->SetParent(Canvas, true);
            // A hidden item has scale 0 but still flies, so landings and callbacks keep their
            // timing.
            const float scale = show ? 1.0f : 0.0f;
            item->localScale = {scale, scale};
            if (flight->SrItem)
                flight->SrItem->params.tint = particle ? eng::Color::Clear() : eng::Color::White();
            // Counted before take-off, so a landing can never come off the count first. Items that
            // could not be spawned are not counted and cannot hold up the end.
            ++*flying;
            flight->Fly(sprite, des, speed, orderInLayer, ignoreTimeScale, [flying, itemCallback] {
                --*flying;
                if (itemCallback) itemCallback();
            });
        }
        // One item a frame: ten items leave over ten frames as a stream, not a clump.
        co_await eng::NextFrame();
    }
    std::function<bool()> allArrived = [flying] { return *flying <= 0; };
    // Reached only after the last item has been spawned, so early landings cannot end the wait too
    // soon. With `qty` 0 the count is 0 and `callback` still runs.
    co_await eng::WaitUntil(std::move(allArrived));
    if (callback) callback();
}

bool UIController::HavePanelOpen() const {
    return panels_.AnyOpen();
}

void UIController::SetisShowUI(bool value) {
    isShowUI_ = value;
    // Only showing the UI cancels the hand; hiding it leaves the hand as it is.
    if (value) CancelShowHand();
}

nlohmann::ordered_json UIController::HudDump() const {
    nlohmann::ordered_json hud = nlohmann::ordered_json::object();
    const eng::Text* gold = goldCounter_.Label();
    const eng::Text* gem = gemCounter_.Label();
    // Reports the text on the labels, not the record, so a dump tells what the player sees; a
    // missing label gives an empty string.
    hud["gold"] = gold ? gold->text : "";
    hud["gem"] = gem ? gem->text : "";
    return hud;
}

std::vector<std::string> UIController::OpenPanelNames() const {
    std::vector<std::string> names;
    for (const PanelUIController* panel : panels_.OpenPanels()) names.push_back(ClassName(*panel));
    return names;
}

void UIController::OpenGemOffer() {
    eng::Log("Not enough gems: the gem offer opens");
    // With no gem panel built, the call does nothing beyond the log line.
    if (ValueGemPanel* offer = Instance()->Store.ValueGem) offer->OnOpen();
}

void UIController::SetBottomBarAnchor(float anchorY) {
    // The offset from the layout's own anchor, turned from pixels into world units; an anchor
    // equal to the layout's gives 0.
    if (RtBottomUI)
        RtBottomUI->localPosition.y = (anchorY - kBottomBarLayoutAnchor) / eng::kPixelsPerUnit;
}

}  // namespace sproutwar

// What the HUD shows on its own: the booster buttons' attention breathing, the drone fly-by,
// the tutorial hand, the chapter visuals, the developer test zone and the per-frame checks.
#include <random>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "game/battle/BattleRandom.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GardenLinks.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantShowUpType.h"
#include "game/garden/TrashCan.h"
#include "game/tools/SmartPool.h"
#include "game/ui/UIController.h"
#include "game/ui/garden/DronePanel.h"

namespace sproutwar {

namespace {

constexpr double kBreathOnSeconds = 10.0;
// The clock jumps to this value when the breathing stops, so the pause lasts from 20 to 40. One
// round therefore takes 10 seconds on and 20 off, 30 in real length; raising this value shortens
// the pause.
constexpr double kBreathOffUntil = 20.0;
constexpr double kBreathCycleSeconds = 40.0;
constexpr double kTestGoldFactor = 1000000.0;
constexpr int kTestGems = 1000;

// The standard distribution includes its upper bound, hence the - 1: RandomInt(0, 2) gives 0 or 1.
// The low bound must be below the high one.
int RandomInt(int low, int highExclusive) {
    return std::uniform_int_distribution<int>(low, highExclusive - 1)(BattleRandom());
}

// Null stands for a slot that cannot be pointed at: no trash can, a number out of range or an
// empty entry. MoveHand then shows nothing.
eng::Node* SlotNode(int slot) {
    if (slot == UIController::kTrashHandSlot)
        return TrashCan::HasInstance() ? TrashCan::Instance()->node() : nullptr;
    const std::vector<GridPlantController*>& slots = BehaviourCore::gpc()->GridPlants;
    if (slot < 0 || slot >= static_cast<int>(slots.size()) || !slots[slot]) return nullptr;
    return slots[slot]->node();
}

}  // namespace

// ---- attention ----

void UIController::ShowBtn() {
    ShowingBtn = true;
    RestartRoutine(CShowBtn, IShowBtn());
}

eng::Routine UIController::IShowBtn() {
    // In chapter 0 the angry button is always taken and no random number is drawn; later it is an
    // even chance. The choice holds until the routine is started again.
    const bool angry = ChapterByStage(dm()->CurrentStage()) == 0 || RandomInt(0, 2) == 0;
    const BoosterButton& button = angry ? boosters_.Angry() : boosters_.FastGen();
    HudBoosters::ShowBreath(button, true);
    double t = 0.0;
    while (true) {
        co_await eng::NextFrame();
        t += eng::Engine::Current().Time().deltaTime;
        // The jump past the window makes the switch-off happen once instead of on every frame
        // until the cycle ends.
        if (t >= kBreathOnSeconds && t < kBreathOffUntil) {
            HudBoosters::ShowBreath(button, false);
            t = kBreathOffUntil;
        }
        if (t >= kBreathCycleSeconds) {
            t = 0.0;
            HudBoosters::ShowBreath(button, true);
        }
    }
}

void UIController::StopShowBtn() {
    StopOneRoutine(CShowBtn);
    ShowingBtn = false;
    // Which button was picked is known only inside the routine, so both are put to rest.
    HudBoosters::ShowBreath(boosters_.Angry(), false);
    HudBoosters::ShowBreath(boosters_.FastGen(), false);
}

// ---- drone fly-by ----

void UIController::ShowDrone() {
    drone_.Show();
}

void UIController::StopCoroutinBird() {
    drone_.Stop();
}

// The drone panel ends the flight as it opens; closing it starts the drone's timer again. A
// tap the panel refuses (a tutorial on screen) leaves the drone flying.
void UIController::OnClickDrone() {
    if (DronePanel) DronePanel->OnOpen();
}

// ---- tutorial hand ----

void UIController::ShowHand(int g1, int g2) {
    // The previous tween goes first, otherwise two of them would pull the same hand.
    TShowHand.Kill();
    MoveHand(g1, g2);
}

void UIController::MoveHand(int g1, int g2) {
    eng::Node* from = SlotNode(g1);
    eng::Node* to = SlotNode(g2);
    // This also ends the loop: if a slot's node is gone when a pass finishes, the hand was already
    // hidden by the callback and no new pass starts.
    if (!GOHand || !from || !to) return;
    GOHand->SetActive(true);
    GOHand->SetWorldPosition(from->WorldPosition());
    TShowHand =
        eng::Engine::Current().Tweens().Path(GOHand, {from->WorldPosition(), to->WorldPosition()},
                                             kHandMoveSeconds, nullptr, [this, g1, g2] {
                                                 GOHand->SetActive(false);
                                                 // Each pass starts the next one. Slot numbers are
                                                 // carried over rather than nodes, so every pass
                                                 // looks up the nodes and their positions afresh.
                                                 MoveHand(g1, g2);
                                             });
}

void UIController::CancelShowHand() {
    TShowHand.Kill();
    gpc()->TimeShowHand = 0.0f;
    if (GOHand) GOHand->SetActive(false);
}

// ---- chapter visuals ----

int UIController::ChapterByStage(int stage) {
    const std::vector<MapData>& chapters = gpr()->Tables().MapData;
    // Key is the first stage past the chapter, and the table must be in ascending order. With keys
    // 10 and 20, stage 9 is in chapter 0 and stage 10 in chapter 1; stage 20 is past the table and
    // falls back to 0.
    for (size_t i = 0; i < chapters.size(); ++i)
        if (chapters[i].Key > stage) return static_cast<int>(i);
    return 0;
}

void UIController::GenerateBGChapter() {
    if (!BGHolder) return;
    if (currentBG_) SmartPool::Instance()->Despawn(currentBG_);
    currentBG_ = SmartPool::Instance()->Spawn(kChapterBackgroundTemplate, {}, 0.0f);
    // A failed spawn leaves currentBG_ null, so the next call has nothing to despawn.
    if (!currentBG_) return;
    currentBG_->SetParent(BGHolder);
    currentBG_->localPosition = {};
    currentBG_->localScale = {1.0f, 1.0f};
    if (auto* picture = currentBG_->GetComponent<eng::Image>())
        picture->variant = ChapterByStage(dm()->CurrentStage());
}

void UIController::CheckNextMapIcon() {
    if (!ImgNextMapIcon) return;
    const int stage = dm()->CurrentStage();
    const int chapter = ChapterByStage(stage);
    const std::vector<MapData>& chapters = gpr()->Tables().MapData;
    // True on the chapter's last stage: with a key of 10 that is stage 9. The size check covers an
    // empty table, for which ChapterByStage still returns 0.
    const bool lastStage = chapter < static_cast<int>(chapters.size()) &&
                           chapters[static_cast<size_t>(chapter)].Key == stage + 1;
    ImgNextMapIcon->node()->SetActive(lastStage);
    if (lastStage) ImgNextMapIcon->variant = chapter;
}

// ---- developer test zone ----

void UIController::TestAddGems() {
    eng::Node* gemIcon = gemCounter_.Icon();
    AddGem(kTestGems, gemIcon ? gemIcon->WorldPosition() : eng::Vec2{}, true);
}

void UIController::TestAddGold() {
    const std::vector<PlantData>& plants = gpr()->PlantDatas();
    const size_t level = static_cast<size_t>(dm()->QuickBuyLevelPlant());
    // A negative level turns into a huge number in the cast above, so this one test rejects both
    // ends.
    if (level >= plants.size()) return;
    AddGold(kTestGoldFactor * plants[level].CostBase, {}, true, false, {});
}

void UIController::TestAddGoldenPlant() {
    gpc()->AddPlant(PlantShowUpType::Gold, dm()->AutoLevelPlant(), false);
}

void UIController::TestAddHighestPlant() {
    gpc()->AddPlant(PlantShowUpType::Straight, dm()->HighestPlantLevel(), false);
}

void UIController::TestSetMonetize(int views, int purchases) {
    dm()->CurrentMonetizeUserData();  // a player without a day on record gets today's
    // Every entry gets the same numbers, not just today's. The user property is set after the loop
    // so that it follows the new values.
    for (MonetizeUser& user : dm()->GD.MonetizeUserData) {
        user.TotalWatch = views;
        user.InAppCount = purchases;
    }
    dm()->SetMonetizeUserProperty();
}

// ---- every frame ----

void UIController::Update() {
    const bool pressed = eng::Engine::Current().Input().IsPressed();
    // Acts only on the frame a press begins; holding on does not repeat it. This needs wasPressed_
    // to be updated after the test.
    if (pressed && !wasPressed_) {
        quickBuy_.HideTapHand();
        garden_links::CancelTrashTutorialHint();
    }
    wasPressed_ = pressed;
    featureButtons_.UpdateShopBadge();
    featureButtons_.UpdateMissionNotice();
    achievementWatch_.Update();
}

}  // namespace sproutwar

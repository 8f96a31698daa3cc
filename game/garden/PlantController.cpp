// A plant on its slot: placing it, the show-up looks, pots that fall and open, the golden
// pot's clock and the activation that starts its combat part.
#include "game/garden/PlantController.h"

#include "engine/Animation.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/GamePlayResource.h"
#include "game/config/Language.h"
#include "game/core/DataManager.h"
#include "game/core/SoundController.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GardenLinks.h"
#include "game/garden/GoldenPotClock.h"
#include "game/garden/GridPlantController.h"
#include "game/tools/SmartPool.h"

namespace sproutwar {

namespace {

constexpr const char* kClockTemplate = "PfClockProcess";
constexpr const char* kGrowEffectTemplate = "GOEffectGrow";
constexpr float kGrowEffectSeconds = 1.0f;

bool GoldenSeedAutoMergeApplies(const GameData& gd) {
    if (gd.EventActivatedType != EventActivatedType::GoldenSeed) return false;
    // A bought pack counts for as long as the event type is active; without one, auto merge
    // applies only until SeedTimestamp has passed.
    return gd.BoughtGoldenSeedPack || gd.SeedTimestamp > DataManager::NowTimestamp();
}

}  // namespace

double PlantController::GameNow() {
    return eng::Engine::Current().Time().time;
}

void PlantController::ResetAll() {
    Level = 0;
    CanTouch = true;
    combat_.ResetCombat();
    ClickedOpenPot = false;
    IsPot = false;
    tapping = false;
    beginDrag = false;
    lastTapTime = 0.0f;
    timeBeginDrag = 0.0f;
    GridPlantParent = nullptr;
    ListGPCLevel.clear();
    StopRunOpenPlant();
    StopOneRoutine(clearTapping_);
    // The clock's callback throws this plant away, so a clock left from an earlier use could
    // remove the newly placed plant.
    if (GOClockGoldPlant) {
        GOClockGoldPlant->StopClock();
        SmartPool::Instance()->Despawn(GOClockGoldPlant->node());
        GOClockGoldPlant = nullptr;
    }
}

void PlantController::SetupData(int level, GridPlantController* grpc, PlantShowUpType showtype) {
    // Has to come first: it zeroes Level and clears GridPlantParent, which are filled in right
    // after.
    ResetAll();
    typePlant = showtype;
    Level = level;
    GridPlantParent = grpc;
    const std::vector<sproutwar::PlantData>& rows = gpr()->PlantDatas();
    // A level outside the table yields a default row instead of an invalid read.
    PlantData =
        level >= 0 && level < static_cast<int>(rows.size()) ? rows[level] : sproutwar::PlantData{};
    if (showtype != PlantShowUpType::Straight) sc()->PlaySound("flower_pot_land");

    IsPot = showtype != PlantShowUpType::Straight;
    grpc->SetCurrentPlant(this);
    node()->SetParent(grpc->PlantHolder);
    node()->localPosition = {};
    node()->localScale = {1.0f, 1.0f};

    SkePlant->variant = level;
    // Reads Level for the skill and the bones, so it must follow the assignments above and precede
    // the golden pot's change of Level.
    combat_.SetupCombat(*SkePlant);
    SkePlant->SetAnimation("idleL", true);
    // Fits the clip speed to the firing interval: a Firerate of 2.0 seconds plays at 0.5, one of
    // 0.5 at 2.0. A rate of zero falls back to normal speed and avoids the division.
    SkePlant->timeScale =
        PlantData.Firerate > 0.0 ? static_cast<float>(1.0 / PlantData.Firerate) : 1.0f;
    ShowLevelLabel(true);

    SkePlant->node()->SetActive(!IsPot);
    SkePot->node()->SetActive(IsPot);
    SkePot->onComplete = [this](const std::string& clip) { OnPotAnimationComplete(clip); };
    if (!IsPot) {
        SetupDataNew();
        return;
    }
    SkePot->variant = static_cast<int>(showtype) - 1;
    SkePot->SetAnimation("fall", false);
    // Golden pots return before the opening timer is started: they wait for a tap or for their
    // clock to run out. Level becomes -1 only after label and combat have been set up.
    if (showtype == PlantShowUpType::Gold) {
        StartGoldenClock();
        ShowLevelLabel(false);
        Level = -1;
        return;
    }
    // The delay is fixed at placement and includes the fall; switching auto merge on later does
    // not shorten it.
    const float delay = dm()->GD.AutoMergeing ? kAutoOpenSecondsAutoMerge : kAutoOpenSeconds;
    RestartRoutine(RunOpenPlant, IAutoOpenPot(delay));
}

void PlantController::StartGoldenClock() {
    eng::Node* clockNode =
        SmartPool::Instance()->Spawn(kClockTemplate, node()->WorldPosition(), 0.0f);
    GOClockGoldPlant = clockNode ? clockNode->GetComponent<GoldenPotClock>() : nullptr;
    if (!GOClockGoldPlant) return;
    clockNode->SetParent(node());
    clockNode->localPosition = {};
    clockNode->localScale = {1.0f, 1.0f};
    // When time runs out, ThrowToTrash ends in ReturnToPool, which stops and despawns the very
    // clock that is calling.
    GOClockGoldPlant->StartClock(GoldenPotClock::kGoldenPotSeconds, [this] {
        ClickedOpenPot = true;
        ThrowToTrash(true);
    });
}

eng::Routine PlantController::IAutoOpenPot(float seconds) {
    co_await eng::WaitGame(seconds);
    // The routine is about to end by itself, so its handle is dropped and a later StopRunOpenPlant
    // has nothing to stop. The flag below makes further taps on the pot do nothing.
    RunOpenPlant = {};
    ClickedOpenPot = true;
    SkePot->SetAnimation("explode", false);
}

void PlantController::StopRunOpenPlant() {
    StopOneRoutine(RunOpenPlant);
}

// Timer and tap both only start the "explode" clip; the plant appears when that clip completes
// here.
void PlantController::OnPotAnimationComplete(const std::string& clip) {
    if (clip == "fall") {
        SkePot->SetAnimation("idle", true);
        ClickedOpenPot = false;
    } else if (clip == "explode") {
        gpr()->SpawnSomething(kGrowEffectTemplate, node()->WorldPosition(), 0.0f,
                              kGrowEffectSeconds, node(), false, false);
        SetupDataNew();
    }
}

void PlantController::HandlePotTap() {
    if (typePlant == PlantShowUpType::Gold) {
        garden_links::OpenGoldenPlantPanel(*this);
        return;
    }
    if (ClickedOpenPot) return;
    ExplodePot();
}

void PlantController::ExplodePot() {
    // Otherwise the timer could fire during the explosion and start the clip over.
    StopRunOpenPlant();
    SkePot->ClearTracks();
    SkePot->SetAnimation("explode", false);
    ClickedOpenPot = true;
}

void PlantController::SetupDataNew() {
    // Must precede StartShooting, or it would end the new shooting loop too. The handles it leaves
    // stale are cleared next.
    StopAllRoutines();
    RunOpenPlant = {};
    clearTapping_ = {};
    tapping = false;
    SkePlant->node()->SetActive(true);
    SkePot->node()->SetActive(false);
    IsPot = false;
    const GameData& gd = dm()->GD;
    // Angry multiplies the animation speed, so it relies on SetupData having set the base speed
    // already.
    if (gd.Angrying) Angry();
    combat_.StartShooting();
    // Comes last, when IsPot is false, because a pot is refused as a merge partner.
    if (gd.AutoMergeing || GoldenSeedAutoMergeApplies(gd)) gpc()->MergeAuto();
}

void PlantController::ReturnToPool() {
    StopRunOpenPlant();
    // A merge move still running on this node would go on moving it after its return to the pool.
    eng::Engine::Current().Tweens().KillAll(node());
    if (GOClockGoldPlant) {
        GOClockGoldPlant->StopClock();
        SmartPool::Instance()->Despawn(GOClockGoldPlant->node());
        GOClockGoldPlant = nullptr;
    }
    SmartPool::Instance()->Despawn(node());
}

// Through the label's language binder, so "Level N" follows a change of language.
void PlantController::ShowLevelLabel(bool shown) {
    if (!TxtLevel) return;
    auto* binder = TxtLevel->node()->GetComponent<LanguageFollower>();
    // Levels count from 0 inside and from 1 on the label, so Level 0 is shown as 1.
    const std::vector<std::string> level{std::to_string(Level + 1)};
    if (binder)
        binder->SetFormat(shown ? kLevelKey : "", level);
    else
        TxtLevel->text =
            shown ? Language::Format(Language::GetKey(kLevelKey, "Level {0}"), level) : "";
}

}  // namespace sproutwar

/*
 * Builds the battlefield's node tree and fills in the pointers BattleController works through,
 * such as its labels, banners, lane sprite and tree warning. It also registers the factories from
 * which SmartPool makes zombies, gold texts, death effects and items. BuildBattlefield sets the
 * order: templates first, then the lane, then the HUD canvas, which has to exist before the tree
 * warning and the banners can be attached to it.
 */
#include "game/battle/BattlefieldBuilder.h"

#include <memory>
#include <string>

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Build.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleController.h"
#include "game/battle/DamageNumber.h"
#include "game/battle/EnemyController.h"
#include "game/battle/KeepBelowLine.h"
#include "game/battle/SpawnableItem.h"
#include "game/battle/TreeWarning.h"
#include "game/config/LayoutData.h"
#include "game/tools/SmartPool.h"

namespace sproutwar {

namespace {

// Above the lane, the zombies and the zombies near the tree (sorting order 3).
constexpr int kHudCanvasSortOrder = 10;
constexpr eng::Color kTextOutline{30, 30, 30, 255};
// Wide enough for a crit of the longest amount at a readable size.
constexpr eng::Vec2 kDamageNumberBox{2.4f, 0.6f};

using eng::build::AddNode;

// A label fitted to `box`, its node's rectangle.
eng::Text* AddLabel(eng::Node& parent, const std::string& name, eng::Vec2 position, float height,
                    eng::Vec2 box) {
    auto* label = eng::build::AddText(parent, name, position, height);
    label->node()->size = box;
    label->bold = true;
    label->outline = kTextOutline;
    return label;
}

// Raised by half its height so that a look centred on its node stands on the root's origin: a
// height of 1.6 puts the node at 0.8.
void AddLook(eng::Node& root, const std::string& name, EnemyType type, eng::Vec2 size) {
    eng::Node* look = AddNode(root, name, {0.0f, size.y * 0.5f});
    look->AddComponent<eng::SkeletonAnimation>(EnemyRecipe(type), EnemyRecipe(type), size);
}

// One template carries the looks of all three types, because SpawnEnemy asks for the same
// "PfEnemy" whatever the type and passes the type to SetupData afterwards.
std::unique_ptr<eng::Node> MakeEnemy() {
    auto root = std::make_unique<eng::Node>("PfEnemy");
    AddLook(*root, "SkeEnemy", EnemyType::Enemy, {1.4f, 1.6f});
    AddLook(*root, "SkeMiniBoss", EnemyType::MiniBoss, {1.6f, 1.8f});
    AddLook(*root, "SkeBoss", EnemyType::Boss, {2.0f, 2.2f});
    AddNode(*root, "TfBullet", {0.0f, 0.7f});
    eng::Node* hp = AddNode(*root, "TfHP", {0.0f, 1.9f});
    // The second argument is half the bar's height, converted from pixels to world units like the
    // bar's size below.
    hp->AddComponent<KeepBelowLine>(LayoutData::kTopBarBottom,
                                    EnemyController::kHPBarHeight * 0.5f / eng::kPixelsPerUnit);
    eng::Node* bar = AddNode(*hp, "HPBar", {});
    bar->size = {EnemyController::kHPBarWidth / eng::kPixelsPerUnit,
                 EnemyController::kHPBarHeight / eng::kPixelsPerUnit};
    bar->AddComponent<eng::Image>("hp_bar");
    eng::Node* stun = AddNode(*root, "Stun", {0.0f, 1.6f});
    stun->AddComponent<eng::Sprite>("stun_marker", eng::Vec2{0.8f, 0.5f});
    // The stun and crit markers start hidden, so a new zombie shows neither.
    stun->SetActive(false);
    eng::Node* crit = AddNode(*root, "Crit", {0.0f, 0.8f});
    crit->AddComponent<eng::Sprite>("crit_marker", eng::Vec2{1.2f, 1.2f});
    crit->AddComponent<eng::StateAnimator>("crit_marker");
    crit->SetActive(false);
    // Bind comes last, when the root has all its children.
    root->AddComponent<EnemyController>()->Bind(*root);
    return root;
}

std::unique_ptr<eng::Node> MakeTextGold() {
    auto root = std::make_unique<eng::Node>("PfTextGold");
    root->size = kDamageNumberBox;
    auto* label = root->AddComponent<eng::Text>();
    label->bold = true;
    label->outline = kTextOutline;
    root->AddComponent<DamageNumber>();
    return root;
}

std::unique_ptr<eng::Node> MakeEffectDie() {
    auto root = std::make_unique<eng::Node>("GOEffectDie");
    root->AddComponent<eng::Sprite>("fx_death", eng::Vec2{1.6f, 1.6f});
    return root;
}

std::unique_ptr<eng::Node> MakeSpawnableItem() {
    auto root = std::make_unique<eng::Node>("PfSpawnableItem");
    auto* item = root->AddComponent<SpawnableItem>();
    // The sprite sits on the item's own node, so the pointer stays valid as long as the item does.
    item->SrItem = root->AddComponent<eng::Sprite>("coin", eng::Vec2{0.6f, 0.6f});
    return root;
}

void BuildTree(eng::Node& battlefield, eng::Node& hud, BattleController& battle) {
    eng::Node* tree = AddNode(battlefield, "Tree", LayoutData::Get().treePosition);
    auto* warning = tree->AddComponent<TreeWarning>();
    warning->SkeMamCay =
        AddNode(*tree, "Sapling", {0.0f, 0.6f})
            ->AddComponent<eng::SkeletonAnimation>("tree", "tree", eng::Vec2{1.6f, 1.6f});
    // The warning frame hangs on the HUD canvas, not on the tree, so it is drawn above the lane
    // and the zombies. Its size is the whole canvas in world units.
    eng::Node* bound = AddNode(hud, "WarnBound", {0.0f, 0.0f});
    bound->size = {eng::kCanvasWidth / eng::kPixelsPerUnit,
                   eng::kCanvasHeight / eng::kPixelsPerUnit};
    warning->ImgWarnBound = bound->AddComponent<eng::Image>("warn_bound");
    // The same no-warning state that ResetWaveState restores at each wave start; the sapling and
    // the frame are linked before these calls.
    warning->SetWarnOpacity(0.0f);
    warning->MamCayAlive();
    battle.TreeWarning = warning;
}

// The labels stay empty here; ShowStageStrip and ShowWaveText fill them. The boxes leave a small
// gap: the middle one reaches 0.475 to the right, and the next one, 0.8 wide around 0.9, begins at
// 0.5.
void BuildStageStrip(eng::Node& battlefield, BattleController& battle) {
    eng::Node* strip = AddNode(battlefield, "StageStrip", {0.6f, 0.35f});
    battle.TxtStageBefore = AddLabel(*strip, "TxtStageBefore", {-0.9f, 0.0f}, 0.34f, {0.8f, 0.42f});
    battle.TxtStageCurrent = AddLabel(*strip, "TxtStageCurrent", {0.0f, 0.0f}, 0.5f, {0.95f, 0.6f});
    battle.TxtStageAfter = AddLabel(*strip, "TxtStageAfter", {0.9f, 0.0f}, 0.34f, {0.8f, 0.42f});
    battle.TxtWave = AddLabel(*strip, "TxtWave", {0.0f, -0.5f}, 0.34f, {1.6f, 0.42f});
}

// The three banners share one spot and start hidden. BattleController switches success and defeat
// on and off again, while the boss warning is only switched on there.
void BuildAnnouncements(eng::Node& battlefield, BattleController& battle) {
    eng::Node* success = AddNode(battlefield, "AnimSuccess", {0.0f, 5.0f});
    success->AddComponent<eng::Sprite>("wave_success", eng::Vec2{5.0f, 1.6f});
    success->SetActive(false);
    battle.AnimSuccess = success;
    eng::Node* defeat = AddNode(battlefield, "AnimDefeat", {0.0f, 5.0f});
    defeat->AddComponent<eng::Sprite>("defeat", eng::Vec2{5.0f, 1.6f});
    defeat->SetActive(false);
    battle.AnimDefeat = defeat;
    eng::Node* boss = AddNode(battlefield, "AnimWarningBoss", {0.0f, 5.0f});
    auto* warning = boss->AddComponent<eng::SkeletonAnimation>("boss_warning", "boss_warning",
                                                               eng::Vec2{6.0f, 2.0f});
    // The warning hides itself when its animation ends. The node pointer is captured by value,
    // because the local variable is gone by then.
    warning->onComplete = [boss](const std::string&) { boss->SetActive(false); };
    boss->SetActive(false);
    battle.AnimWarningBoss = warning;
}

}  // namespace

// The names are the keys that Spawn is called with, so renaming "PfEnemy" here means changing
// SpawnEnemy too.
void RegisterBattleTemplates() {
    SmartPool::RegisterTemplate("PfEnemy", MakeEnemy);
    SmartPool::RegisterTemplate("PfTextGold", MakeTextGold);
    SmartPool::RegisterTemplate("GOEffectDie", MakeEffectDie);
    SmartPool::RegisterTemplate("PfSpawnableItem", MakeSpawnableItem);
}

// BattleController's instance must already exist, as it is dereferenced unchecked. Call this
// before StartStage, which skips labels that are still null and would leave them blank.
void BuildBattlefield(eng::Node& parent) {
    RegisterBattleTemplates();
    BattleController& battle = *BattleController::Instance();
    battle.Path = LayoutData::Get().laneWaypoints;

    eng::Node* battlefield = AddNode(parent, "Battlefield", {});
    eng::Node* lane = AddNode(*battlefield, "Lane", {0.0f, 4.8f});
    battle.SrLane = lane->AddComponent<eng::Sprite>("lane", eng::Vec2{10.8f, 9.6f});
    eng::Node* hud = AddNode(*battlefield, "HudCanvas", {});
    // Gives the canvas its own sorting order, so its place among the siblings does not decide what
    // covers the lane.
    hud->overrideSorting = true;
    hud->sortOrder = kHudCanvasSortOrder;
    battle.HudCanvas = hud;
    BuildTree(*battlefield, *hud, battle);
    battle.EnemyPool = AddNode(*battlefield, "EnemyPool", {});
    BuildStageStrip(*battlefield, battle);
    // Attached to the HUD canvas so that zombies do not cover the banners, unlike the stage strip,
    // which sits on the battlefield itself.
    BuildAnnouncements(*hud, battle);
}

}  // namespace sproutwar

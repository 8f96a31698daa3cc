/*
 * Builds a JSON snapshot of the running game and turns a target string into a world position, so
 * that a script can see what is there and where to press. ProbeDump fills one key per topic,
 * mostly through the helpers above it, and first works out which parts of the game exist. Topics
 * drawn from the save wait until it is loaded; garden and battle also need the gameplay
 * controller, and panels the HUD. A key is written even when its source is missing, with a null or
 * empty value, so the shape stays the same from scene to scene.
 */
#include "game/session/ScenarioProbe.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/EnemyController.h"
#include "game/boosters/BoosterRecord.h"
#include "game/boosters/BoosterRules.h"
#include "game/config/GamePlayResource.h"
#include "game/core/DataManager.h"
#include "game/core/GameDataJson.h"
#include "game/garden/GameplayController.h"
#include "game/garden/GridPlantController.h"
#include "game/garden/PlantController.h"
#include "game/garden/TrashCan.h"
#include "game/monetisation/AdsManager.h"
#include "game/monetisation/SimulatedAdNetwork.h"
#include "game/monetisation/SimulatedAdView.h"
#include "game/online/AuthenController.h"
#include "game/progression/ChapterRecord.h"
#include "game/progression/Chapters.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/NoticeUI.h"
#include "game/ui/PanelUIController.h"
#include "game/ui/UIController.h"
#include "game/ui/rewards/ClaimLosePanel.h"
#include "game/ui/rewards/ClaimWinPanel.h"
#include "game/ui/rewards/OfflineRewardPanel.h"

namespace sproutwar {

namespace {

// The ad on screen (its kind and whether it still plays), the banner and the interstitial
// cool-down; null in a scene without the ad network.
nlohmann::ordered_json AdDump(eng::Engine& engine) {
    auto* network = engine.FindObjectOfType<SimulatedAdNetwork>();
    if (!network) return nlohmann::ordered_json();
    const SimulatedAdView* view = network->ShowingView();
    nlohmann::ordered_json ad;
    // A default-built JSON value is null, so no ad gives a null "showing" and a false "playing".
    // An ad that has stopped playing but is still on screen keeps its kind, with "playing" false.
    ad["showing"] = view ? nlohmann::ordered_json(view->kind) : nlohmann::ordered_json();
    ad["playing"] = view && view->IsPlaying();
    ad["banner"] = network->IsBannerShown();
    // A cool-down of 0 is also what a scene without the ads manager reports.
    ad["cooldown"] = AdsManager::HasInstance() ? AdsManager::Instance()->TimeShowAd : 0;
    return ad;
}

eng::Node* FindButtonUnder(eng::Node& root, const std::string& name) {
    // An inactive or destroyed node ends the search for its whole subtree, so a button inside a
    // hidden branch is not found.
    if (!root.ActiveSelf() || root.IsDestroyed()) return nullptr;
    // The name alone is not enough: a node of that name without a Button is passed over and its
    // children are searched next, depth first.
    if (root.Name() == name && root.GetComponent<eng::Button>()) return &root;
    for (size_t i = 0; i < root.Children().size(); ++i)
        if (eng::Node* found = FindButtonUnder(*root.Children()[i], name)) return found;
    return nullptr;
}

// The button in the panel on top comes first: a panel covers the screen, so its buttons are
// the ones a player can press (a garden slot and a shop row both have a "BtnBuy").
eng::Node* FindButton(eng::Engine& engine, const std::string& name) {
    const PanelUIController* top =
        UIController::HasInstance() ? UIController::Instance()->Panels().Topmost() : nullptr;
    if (top && top->node()->ActiveInHierarchy())
        if (eng::Node* found = FindButtonUnder(*top->node(), name)) return found;
    // Reached when no panel is up or the top one has no such button. The visit has no early exit
    // here, so the test of `found` keeps the first match from being overwritten by later ones.
    eng::Node* found = nullptr;
    engine.ForEachActiveNode([&](eng::Node& node) {
        if (!found && node.Name() == name && node.GetComponent<eng::Button>()) found = &node;
    });
    return found;
}

const char* EnemyTypeName(EnemyType type) {
    switch (type) {
        case EnemyType::Enemy:
            return "enemy";
        case EnemyType::MiniBoss:
            return "miniboss";
        case EnemyType::Boss:
            return "boss";
    }
    // A value outside the three listed types is reported as an ordinary enemy.
    return "enemy";
}

// Per slot: the level of its plant or -1, and whether the plant is still a closed pot.
nlohmann::ordered_json GridDump(const GameplayController& gameplay) {
    nlohmann::ordered_json grid = nlohmann::ordered_json::array();
    for (GridPlantController* slot : gameplay.GridPlants) {
        // A missing slot and an empty one both give level -1 and pot false. The entry is still
        // added, so a position in the array equals the slot number that the "slot:" target takes.
        PlantController* plant = slot ? slot->CurrentPlant() : nullptr;
        grid.push_back({{"level", plant ? plant->Level : -1}, {"pot", plant && plant->IsPot}});
    }
    return grid;
}

nlohmann::ordered_json ZombieDump(const BattleController& battle) {
    nlohmann::ordered_json zombies = nlohmann::ordered_json::array();
    // Entries follow the order of CurrentEnemySpawned and carry no identity, so an index should
    // not be used to follow one zombie from dump to dump.
    for (const EnemyController* zombie : battle.CurrentEnemySpawned)
        zombies.push_back({{"type", EnemyTypeName(zombie->EnemyType)},
                           {"hp", zombie->HP},
                           {"waypoint", zombie->CurrentWaypoint}});
    return zombies;
}

eng::Node* SlotNode(const std::string& index) {
    // Only one or two digits are accepted, and this is checked before std::stoul, which would
    // otherwise throw on text or on a huge number. "7" and "07" both mean slot 7, while "", "-1"
    // and "123" give nullptr.
    if (!GameplayController::HasInstance() || index.empty() ||
        index.find_first_not_of("0123456789") != std::string::npos || index.size() > 2)
        return nullptr;
    const auto& slots = GameplayController::Instance()->GridPlants;
    size_t slot = std::stoul(index);
    return slot < slots.size() && slots[slot] ? slots[slot]->node() : nullptr;
}

// Per booster: its remaining seconds, whether it runs and its stock of free uses.
nlohmann::ordered_json BoosterDump(const DataManager& data, const GameplayController* gameplay) {
    const GameData& record = data.GD;
    // The array is indexed by the numeric value of BoosterType, so its entries must stay in the
    // order of that enum. The second one comes from the garden and not from the record, and reads
    // false when there is no gameplay controller.
    const bool running[kBoosterTypeCount] = {record.Angrying, gameplay && gameplay->FastGen(),
                                             record.DoubleRiching, record.AutoMergeing,
                                             record.SlowDowning};
    nlohmann::ordered_json boosters = nlohmann::ordered_json::object();
    for (BoosterType type : kBoosterTypes)
        boosters[booster_rules::Facts(type).name] = {
            {"remaining", booster_record::Remaining(data, type)},
            {"running", running[static_cast<int>(type)]},
            {"stock", booster_record::Stock(data, type)}};
    return boosters;
}

// The chapter of the player's stage: its index, the keys held in it and which of its key
// milestones have been paid.
nlohmann::ordered_json ChapterDump(const DataManager& data) {
    const std::vector<MapData>& maps = GamePlayResource::Instance()->Tables().MapData;
    const int chapter = chapters::ChapterByStage(maps, data.CurrentStage());
    nlohmann::ordered_json claimed = nlohmann::ordered_json::array();
    // Each milestone gets one boolean at its own index: with only the first one paid, the array
    // starts with true and the rest are false.
    for (int i = 0; i < chapters::kMilestoneCount; ++i)
        claimed.push_back(chapter_record::IsMilestoneClaimed(data.GD, chapter, i));
    return {{"index", chapter},
            {"keys", chapters::KeysInChapter(maps, chapter, data.CurrentStage())},
            {"milestones_claimed", claimed}};
}

// The open claim panel (won, lost or offline) with the gold it shows and the gold its claim
// pays; null when none is open.
nlohmann::ordered_json ClaimDump(const UIController& hud) {
    const RewardPanels& panels = hud.Rewards;
    // The casts give the three panel types one common pointer type, which the braced list needs.
    // The order is also the priority: if two were open, the won panel would be reported before the
    // lost one, and the offline one last.
    for (const ClaimRewardPanel* panel : {static_cast<const ClaimRewardPanel*>(panels.Win),
                                          static_cast<const ClaimRewardPanel*>(panels.Lose),
                                          static_cast<const ClaimRewardPanel*>(panels.Offline)}) {
        if (!panel || !panel->IsOpen) continue;
        // The shown gold is reported apart from what is still to be paid: for a panel with Gold at
        // 300, "pays" is 300 until Paid() holds and 0 afterwards, even while the panel stays open.
        return {{"panel", panel->node()->Name()},
                {"shown", panel->ShownGold()},
                {"pays", panel->Paid() ? 0.0 : panel->Gold}};
    }
    return nullptr;
}

// Whether the player is signed in to the cloud, and as which user.
nlohmann::ordered_json AccountDump() {
    const AuthenController* auth =
        AuthenController::HasInstance() ? AuthenController::Instance() : nullptr;
    // The user id is read only when signed in; otherwise it is null. Wrapping it in ordered_json
    // gives both arms of the conditional one JSON type.
    const bool signedIn = auth && auth->IsSignedIn();
    return {{"signed_in", signedIn},
            {"user_id", signedIn ? nlohmann::ordered_json(auth->UserId()) : nullptr}};
}

}  // namespace

nlohmann::ordered_json ProbeDump(eng::Engine& engine) {
    nlohmann::ordered_json dump;
    eng::Scene* scene = engine.Scenes().Active();
    // A record that exists but has not finished loading counts as absent, so its default values
    // are not reported as the player's.
    bool recordReady = DataManager::HasInstance() && DataManager::Instance()->DataLoaded;
    dump["record"] = recordReady ? ToJson(DataManager::Instance()->GD) : nlohmann::ordered_json();
    dump["scene"] = scene ? scene->Name() : "";
    dump["time_scale"] = engine.Time().timeScale;
    // The garden, battle, HUD and tutorial sections all hang on this flag. In a scene with a
    // loaded record but no garden, "stage" has a number while "wave" is null and "grid" is an
    // empty array.
    const bool playing = recordReady && GameplayController::HasInstance();
    const GameplayController* gameplay = playing ? GameplayController::Instance() : nullptr;
    dump["stage"] =
        recordReady ? nlohmann::ordered_json(DataManager::Instance()->CurrentStage()) : nullptr;
    const BattleController* battle = gameplay ? &gameplay->Battle() : nullptr;
    dump["wave"] = battle ? nlohmann::ordered_json(battle->CurrentWave()) : nullptr;
    dump["wave_text"] =
        battle && battle->TxtWave ? nlohmann::ordered_json(battle->TxtWave->text) : nullptr;
    dump["grid"] = gameplay ? GridDump(*gameplay) : nlohmann::ordered_json::array();
    dump["zombies"] = battle ? ZombieDump(*battle) : nlohmann::ordered_json::array();
    const UIController* hud =
        playing && UIController::HasInstance() ? UIController::Instance() : nullptr;
    dump["panels"] =
        hud ? nlohmann::ordered_json(hud->OpenPanelNames()) : nlohmann::ordered_json::array();
    // The notice does not depend on the record or on play. The optional keeps "no notice" (null)
    // apart from a notice with empty text.
    std::optional<std::string> notice =
        NoticeUI::HasInstance() ? NoticeUI::Instance()->ShownText() : std::nullopt;
    dump["notice"] = notice ? nlohmann::ordered_json(*notice) : nlohmann::ordered_json();
    dump["hud"] = hud ? hud->HudDump() : nlohmann::ordered_json::object();
    dump["boosters"] = recordReady ? BoosterDump(*DataManager::Instance(), gameplay)
                                   : nlohmann::ordered_json::object();
    // The chapter needs the map tables as well as the record, so both owners must exist.
    dump["chapter"] = recordReady && GamePlayResource::HasInstance()
                          ? ChapterDump(*DataManager::Instance())
                          : nlohmann::ordered_json();
    dump["claim"] = hud ? ClaimDump(*hud) : nlohmann::ordered_json();
    dump["ad"] = AdDump(engine);
    const TutorialController* tutorial =
        playing && TutorialController::HasInstance() ? TutorialController::Instance() : nullptr;
    dump["tutorial"] = tutorial && tutorial->CurrentTut
                           ? nlohmann::ordered_json(tutorial->CurrentTut->ID)
                           : nlohmann::ordered_json();
    dump["account"] = AccountDump();
    return dump;
}

SimulatedAdView* ProbeShowingAd(eng::Engine& engine) {
    // A scene without the ad network and a network with no ad on screen give the same nullptr.
    auto* network = engine.FindObjectOfType<SimulatedAdNetwork>();
    return network ? network->ShowingView() : nullptr;
}

std::optional<eng::Vec2> ProbeTarget(eng::Engine& engine, const std::string& target) {
    // Only the first colon splits the target, so "node:A/B:2" has the kind "node" and the argument
    // "A/B:2". Without a colon the whole string is the kind and the argument is empty.
    size_t colon = target.find(':');
    std::string kind = target.substr(0, colon);
    std::string argument = colon == std::string::npos ? "" : target.substr(colon + 1);
    eng::Node* node = nullptr;
    // "drone" and "trash" take no argument: "drone:1" matches no branch. An unknown kind, or
    // "trash" in a scene without a can, likewise leaves the node null and ends in nullopt.
    if (kind == "button")
        node = FindButton(engine, argument);
    else if (kind == "node")
        node = engine.FindNodeByPath(argument);
    else if (kind == "slot")
        node = SlotNode(argument);
    else if (kind == "drone" && argument.empty())
        node = FindButton(engine, "Drone");
    else if (kind == "trash" && argument.empty() && TrashCan::HasInstance()) {
        // The can shows itself only while a plant is dragged; its place is the target.
        return TrashCan::Instance()->node()->WorldPosition();
    }
    // A target that exists but is hidden counts as missing, which matters for "node" and "slot",
    // whose lookups do not test for it. The trash can has already returned above, before this test
    // could reject it.
    if (!node || !node->ActiveInHierarchy()) return std::nullopt;
    return node->WorldPosition();
}

}  // namespace sproutwar

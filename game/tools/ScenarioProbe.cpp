/*
 * Gives a scenario driver its view of the running game: ProbeDump takes a JSON snapshot, and
 * ProbeTarget turns a text target into a world position. Both only read the engine's state.
 */
#include "game/tools/ScenarioProbe.h"

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "game/core/DataManager.h"
#include "game/core/GameDataJson.h"

namespace {

eng::Node* FindButton(eng::Engine& engine, const std::string& name) {
    eng::Node* found = nullptr;
    engine.ForEachActiveNode([&](eng::Node& node) {
        // The first match in visiting order wins when several active buttons share a name.
        if (!found && node.Name() == name && node.GetComponent<eng::Button>()) found = &node;
    });
    return found;
}

}  // namespace

nlohmann::ordered_json ProbeDump(eng::Engine& engine) {
    nlohmann::ordered_json dump;
    eng::Scene* scene = engine.Scenes().Active();
    // HasInstance is tested first, so Instance is called only when a manager exists. Until its
    // data is loaded, "record" is present but null.
    bool recordReady = DataManager::HasInstance() && DataManager::Instance()->DataLoaded;
    dump["record"] = recordReady ? ToJson(DataManager::Instance()->GD) : nlohmann::ordered_json();
    dump["scene"] = scene ? scene->Name() : "";
    dump["time_scale"] = engine.Time().timeScale;
    dump["stage"] = nullptr;
    dump["wave"] = nullptr;
    dump["wave_text"] = nullptr;
    dump["grid"] = nlohmann::ordered_json::array();
    dump["zombies"] = nlohmann::ordered_json::array();
    dump["panels"] = nlohmann::ordered_json::array();
    dump["notice"] = nullptr;
    dump["hud"] = nlohmann::ordered_json::object();
    return dump;
}

std::optional<eng::Vec2> ProbeTarget(eng::Engine& engine, const std::string& target) {
    // Splits at the first colon: "button:Play" gives kind "button" and argument "Play", and later
    // colons stay in the argument. Without a colon the argument is empty.
    size_t colon = target.find(':');
    std::string kind = target.substr(0, colon);
    std::string argument = colon == std::string::npos ? "" : target.substr(colon + 1);
    eng::Node* node = nullptr;
    if (kind == "button") node = FindButton(engine, argument);
    else if (kind == "node") node = engine.FindNodeByPath(argument);
    // A path can lead to an inactive node, which counts as no target, as does an unknown kind.
    if (!node || !node->ActiveInHierarchy()) return std::nullopt;
    return node->WorldPosition();
}

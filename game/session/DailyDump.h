#pragma once

#include <nlohmann/json.hpp>

namespace sproutwar {

class DataManager;
class UIController;

// The scenario dump's view of the daily features: each daily mission and achievement row with
// its progress, goal and claims, and the login reward's two tracks.
nlohmann::ordered_json MissionsDump(DataManager& data);
nlohmann::ordered_json LoginDump(DataManager& data, const UIController* hud);

}  // namespace sproutwar

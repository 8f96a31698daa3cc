#pragma once

#include <nlohmann/json.hpp>

namespace sproutwar {

class DataManager;
class HudEventButton;

// What the scenario dump shows of the live event: its type, its end (game timestamp) and the
// countdown text, the collected amount towards the current need and the milestone index, and
// for the golden seed whether a bubble drifts and whether its claim popup waits. Null when no
// event runs. Reading it changes nothing.
nlohmann::ordered_json EventDump(const DataManager& data, const HudEventButton* button);

}  // namespace sproutwar

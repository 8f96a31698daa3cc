#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/Math.h"

namespace eng {
class Engine;
}

namespace sproutwar {

class SimulatedAdView;

// What the headless scenario mode reads from the running game: the `dump` object, and the
// world position of a named target.
nlohmann::ordered_json ProbeDump(eng::Engine& engine);
std::optional<eng::Vec2> ProbeTarget(eng::Engine& engine, const std::string& target);
// The full-screen ad on screen, or nullptr.
SimulatedAdView* ProbeShowingAd(eng::Engine& engine);

}  // namespace sproutwar

#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"

namespace eng {
class Engine;
}

// The layout rules every screen of the game keeps, checked on what the engine would draw
// now: each shown label has a box, its text stays inside that box and on the screen, no
// two texts on the same layer overlap, and no text enters a reserved strip (the banner's).
namespace layout_check {

struct Rules {
    // Screen areas (world units) that no text of the game may enter.
    std::vector<eng::Rect> reserved;
    // Texts under a node of one of these names belong to a reserved strip themselves.
    std::vector<std::string> reservedOwners;
    // How far a text may pass an edge, in world units (a pixel, for rounding).
    float tolerance = 0.01f;
};

// One line per broken rule, naming the labels by their scene paths and texts.
std::vector<std::string> Problems(eng::Engine& engine, const Rules& rules);

}  // namespace layout_check

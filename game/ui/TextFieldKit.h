#pragma once

#include <cstddef>
#include <string>

#include "engine/Math.h"

namespace eng {
class Node;
class TextField;
}  // namespace eng

namespace sproutwar {

// The one look of a text entry on the game's panels, shared by every panel that asks the
// player to type something.
namespace text_field_kit {

inline constexpr eng::Vec2 kFieldSize{7.4f, 1.1f};

// A white, rounded entry box named `name` at height `y` of `board`, with its label, caret and
// placeholder; at most `maxLength` characters, shown as dots when `masked`.
eng::TextField* AddField(eng::Node& board, const std::string& name, const std::string& placeholder,
                         float y, size_t maxLength, bool masked);

}  // namespace text_field_kit

}  // namespace sproutwar

#pragma once

#include "engine/DrawList.h"

namespace eng {

class Engine;

// Turns the loaded scenes into one frame's DrawList: every active drawable, in drawing
// order, with its inherited opacity and clip.
void BuildDrawList(Engine& engine, DrawList& list);

}  // namespace eng

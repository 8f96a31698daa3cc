#pragma once

#include "engine/DrawList.h"
#include "engine/Math.h"

// The game's icon, drawn by its own recipe: the sprout in its pot on a rounded sky tile,
// in the square kAppIconArea of the canvas, on a transparent ground. The window shows it and
// the install ships it as a picture.
inline constexpr eng::Rect kAppIconArea{0.0f, 420.0f, 1080.0f, 1080.0f};
inline constexpr const char* kAppIconRecipe = "app_icon";

void DrawAppIcon(eng::DrawList& list);

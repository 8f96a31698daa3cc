#pragma once

#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"
#include "engine/Painter.h"

namespace eng {

// A convex polygon in a node's local units.
using ConvexRegion = std::vector<Vec2>;

// Redraws `picture` (drawn by a painter whose matrix is `pictureMatrix`) through `painter`,
// keeping only what lies inside the regions. This is how a partly filled image keeps its own
// drawing within the filled part: the painter has no clip of its own, so the triangles are cut
// against each region. Vertex colours that differ within one cut piece are averaged, since the
// painter draws a polygon in one colour; texts are kept when their anchor is inside a region.
void DrawClipped(const DrawList& picture, const Affine& pictureMatrix,
                 const std::vector<ConvexRegion>& regions, Painter& painter);

}  // namespace eng

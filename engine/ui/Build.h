#pragma once

#include <string>

#include "engine/Math.h"

namespace eng {

class Image;
class Node;
class Text;

// Small helpers for laying out node trees in code: a child node at a position (with an
// area when given a size), with a text or an image on it. Callers style what they get.
namespace build {

Node* AddNode(Node& parent, const std::string& name, Vec2 position, Vec2 size = {});
Text* AddText(Node& parent, const std::string& name, Vec2 position, float height,
              const std::string& text = {});
Image* AddImage(Node& parent, const std::string& name, Vec2 position, Vec2 size,
                const std::string& recipe = {});

}  // namespace build
}  // namespace eng

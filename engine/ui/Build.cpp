/*
 * Creates child nodes in one call each; the text and image helpers go through AddNode and return
 * the component, not the node.
 */
#include "engine/ui/Build.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng::build {

Node* AddNode(Node& parent, const std::string& name, Vec2 position, Vec2 size) {
    Node* node = parent.CreateChild(name);
    node->localPosition = position;
    node->size = size;
    return node;
}

Text* AddText(Node& parent, const std::string& name, Vec2 position, float height,
              const std::string& text) {
    return AddNode(parent, name, position)->AddComponent<Text>(text, height);
}

Image* AddImage(Node& parent, const std::string& name, Vec2 position, Vec2 size,
                const std::string& recipe) {
    auto* image = AddNode(parent, name, position, size)->AddComponent<Image>();
    // With an empty recipe the image draws a plain rounded rectangle.
    image->recipe = recipe;
    return image;
}

}  // namespace eng::build

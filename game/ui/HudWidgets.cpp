/*
 * Builds HUD pieces in layers: AddNode makes a positioned child, AddImage and AddLabel put a
 * component on such a node, and AddButton, AddKeyLabel and AddNotice extend those. New nodes
 * become children of the node passed in, and the returned pointers are there for further set-up.
 */
#include "game/ui/HudWidgets.h"

#include <algorithm>

#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/config/LabelLanguages.h"
#include "game/ui/ScaleButton.h"

namespace sproutwar {

namespace hud_widgets {

namespace {

constexpr float kIconShare = 0.62f;
constexpr float kNoticeSize = 0.34f;

}  // namespace

eng::Node* AddNode(eng::Node& parent, const std::string& name, eng::Vec2 position) {
    eng::Node* node = parent.CreateChild(name);
    node->localPosition = position;
    return node;
}

eng::Image* AddImage(eng::Node& parent, const std::string& name, const std::string& recipe,
                     eng::Vec2 position, eng::Vec2 size, int variant) {
    eng::Node* node = AddNode(parent, name, position);
    node->size = size;
    auto* image = node->AddComponent<eng::Image>(recipe);
    image->variant = variant;
    return image;
}

eng::Text* AddLabel(eng::Node& parent, const std::string& name, eng::Vec2 position, float height,
                    eng::Vec2 box, eng::TextAlign alignment) {
    eng::Node* node = AddNode(parent, name, position);
    node->size = box;
    auto* label = node->AddComponent<eng::Text>("", height);
    label->bold = true;
    label->outline = kOutline;
    label->alignment = alignment;
    return label;
}

eng::Text* AddKeyLabel(eng::Node& parent, const std::string& name, const std::string& key,
                       eng::Vec2 position, float height, eng::Vec2 box) {
    eng::Text* label = AddLabel(parent, name, position, height, box);
    // The key is written once the component exists, so the constructor of LabelLanguages cannot
    // rely on it.
    label->node()->AddComponent<LabelLanguages>()->KEY = key;
    return label;
}

ScaleButton* AddButton(eng::Node& parent, const std::string& name, const std::string& back,
                       int backVariant, const std::string& icon, eng::Vec2 position, eng::Vec2 size,
                       std::function<void()> onClick) {
    // The picture, the ScaleButton and the click handler share this one node, so its name and size
    // apply to the whole button.
    eng::Image* image = AddImage(parent, name, back, position, size, backVariant);
    eng::Node& node = *image->node();
    auto* scale = node.AddComponent<ScaleButton>();
    node.AddComponent<eng::Button>()->onClick.push_back(std::move(onClick));
    if (!icon.empty()) {
        // The icon is a square scaled from the shorter side, so it fits wide and tall buttons
        // alike: a 2.0 by 1.0 button gets an icon with a side of 0.62.
        const float side = std::min(size.x, size.y) * kIconShare;
        AddImage(node, "Icon", icon, {0.0f, 0.03f}, {side, side});
    }
    return scale;
}

eng::Node* AddNotice(ScaleButton& button) {
    eng::Node& node = *button.node();
    // The offsets come from the button's size, which must be final by now. On a 1.0 by 1.0 button
    // the badge's centre lies at 0.36 and its edge at 0.36 + 0.17 = 0.53, just past the button's
    // own edge at 0.5.
    eng::Image* badge =
        AddImage(node, "Noti", "hud_badge", {node.size.x * 0.36f, node.size.y * 0.36f},
                 {kNoticeSize, kNoticeSize});
    badge->node()->SetActive(false);
    button.Noti = badge->node();
    return badge->node();
}

}  // namespace hud_widgets

}  // namespace sproutwar

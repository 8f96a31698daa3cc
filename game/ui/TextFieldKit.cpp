/*
 * Assembles a text entry from layered pictures: an edge-coloured box, a smaller white face on it,
 * then the label and the caret. The field component sits on the edge's node and is handed its
 * label and caret, while the picture nodes under it belong to the tree.
 */
#include "game/ui/TextFieldKit.h"

#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "game/art/Palette.h"
#include "game/ui/HudWidgets.h"

namespace sproutwar::text_field_kit {

namespace {

constexpr eng::Color kFieldBack{255, 255, 255, 255};
constexpr eng::Color kFieldEdge{196, 150, 96, 255};
constexpr eng::Color kPlaceholder{150, 135, 115, 255};

}  // namespace

eng::TextField* AddField(eng::Node& board, const std::string& name, const std::string& placeholder,
                         float y, size_t maxLength, bool masked) {
    eng::Image* edge = hud_widgets::AddImage(board, name, "", {0.0f, y}, kFieldSize);
    // This is the full-size box; only its rim stays visible once the face covers the middle.
    edge->color = kFieldEdge;
    edge->cornerRadius = 0.3f;
    eng::Node& node = *edge->node();
    // The field goes before any picture that could take the pointer, so a tap reaches it.
    auto* field = node.AddComponent<eng::TextField>();
    // Smaller by 0.12 in each direction, which leaves a rim of 0.06 on every side.
    eng::Image* face = hud_widgets::AddImage(node, "Face", "", {0.0f, 0.0f},
                                             {kFieldSize.x - 0.12f, kFieldSize.y - 0.12f});
    face->color = kFieldBack;
    face->cornerRadius = 0.25f;
    // The box is 0.6 narrower than the field, so text starts 0.3 from the left edge and ends 0.3
    // from the right.
    field->label = hud_widgets::AddLabel(node, "Text", {0.0f, 0.0f}, 0.5f,
                                         {kFieldSize.x - 0.6f, 0.7f}, eng::TextAlign::Left);
    // A fully transparent outline draws nothing, so typed text shows as plain ink.
    field->label->outline = {0, 0, 0, 0};
    field->textColor = art::palette::kInk;
    field->placeholderColor = kPlaceholder;
    eng::Image* caret =
        hud_widgets::AddImage(node, "Caret", "", {0.0f, 0.0f}, {eng::TextField::kCaretWidth, 0.6f});
    caret->color = art::palette::kInk;
    // The field is given the node, not the image, which lets it move the caret; the 0 position
    // here is just a start.
    field->caret = caret->node();
    field->maxLength = maxLength;
    field->masked = masked;
    field->placeholder = placeholder;
    return field;
}

}  // namespace sproutwar::text_field_kit

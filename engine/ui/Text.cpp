#include "engine/ui/Text.h"

#include "engine/Node.h"
#include "engine/ui/Tint.h"

namespace eng {

void Text::Draw(Painter& painter) {
    Color tint = InheritedTint(*node());
    painter.Text(text, Anchor(), height, color * tint, alignment, wrapWidth, bold, outline * tint);
}

Vec2 Text::Anchor() const {
    float halfWidth = node()->size.x * 0.5f;
    switch (alignment) {
        case TextAlign::Left:
            return {-halfWidth, 0.0f};
        case TextAlign::Right:
            return {halfWidth, 0.0f};
        case TextAlign::Center:
            break;
    }
    return {};
}

}  // namespace eng

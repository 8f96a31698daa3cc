#include "game/battle/TreeWarning.h"

#include "engine/Animation.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"

namespace sproutwar {

void TreeWarning::SetWarnOpacity(float opacity) {
    ImgWarnBound->color = eng::Color::White().WithAlpha(opacity);
    // A border at no opacity draws nothing; leaving it out also keeps it off the pointer.
    ImgWarnBound->node()->SetActive(opacity > 0.0f);
}

float TreeWarning::WarnOpacity() const {
    return ImgWarnBound->color.a / 255.0f;
}

void TreeWarning::MamCayWarn() {
    SkeMamCay->ClearTracks();
    SkeMamCay->SetAnimation("warning", true);
}

void TreeWarning::MamCayAlive() {
    SkeMamCay->ClearTracks();
    SkeMamCay->SetAnimation("alive", true);
}

void TreeWarning::MamCayDie() {
    SkeMamCay->ClearTracks();
    SkeMamCay->SetAnimation("die", false);
}

}  // namespace sproutwar

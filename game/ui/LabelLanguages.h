#pragma once

#include "game/config/Language.h"
#include "game/tools/BehaviourCore.h"

#include <string>

namespace eng {
class Text;
}

namespace sproutwar {

// A plain label that shows the text of its key in the language in force and follows every
// change of language.
class LabelLanguages : public BehaviourCore, public LanguageFollower {
  public:
    std::string KEY;
    eng::Text* current_label = nullptr;  // the label on this node when not set

    LabelLanguages();
    ~LabelLanguages() override;

    void SetText() override;

    void Start() override;
};

}  // namespace sproutwar

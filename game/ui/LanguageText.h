#pragma once

#include <string>

#include "game/tools/BehaviourCore.h"

namespace eng {
class Text;
}

namespace sproutwar {

// A label set once, when it first shows, to the text of its key (or its default when the
// language has no such key).
class LanguageText : public BehaviourCore {
  public:
    eng::Text* Txt = nullptr;  // the label on this node when not set
    std::string Key;
    std::string Default;

    void Awake() override;
    void Start() override;
};

}  // namespace sproutwar

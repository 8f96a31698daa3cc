#pragma once

#include <string>
#include <vector>

#include "game/config/Language.h"
#include "game/tools/BehaviourCore.h"

namespace eng {
class Text;
}

namespace sproutwar {

// A plain label that shows the text of its key in the language in force and follows every
// change of language. A key that is a format ("Unlock at stage {0}") gets its values once and
// keeps them through changes of language.
class LabelLanguages : public BehaviourCore, public LanguageFollower {
  public:
    std::string KEY;
    eng::Text* current_label = nullptr;  // the label on this node when not set
    std::vector<std::string> Args;       // the values of {0}, {1}, … in the key's text

    LabelLanguages();
    ~LabelLanguages() override;

    void SetText() override;
    // Shows `key` with its values now and after every change of language; an empty key
    // empties the label.
    void SetFormat(const std::string& key, std::vector<std::string> args) override;

    void Start() override;
};

}  // namespace sproutwar

/*
 * Fills a label once from the language texts: Awake finds the label that Start then writes to.
 */
#include "game/ui/LanguageText.h"

#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/Language.h"

namespace sproutwar {

void LanguageText::Awake() {
    if (!Txt) Txt = node()->GetComponent<eng::Text>();
}

void LanguageText::Start() {
    // With an empty key the label keeps the text it already has.
    if (Key.empty() || !Txt) return;
    Txt->text = Language::GetKey(Key, Default);
}

}  // namespace sproutwar

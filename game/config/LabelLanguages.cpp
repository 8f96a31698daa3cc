/*
 * Keeps a text widget in step with the language in force: the object registers itself with
 * Language for its whole lifetime, and each SetText call looks up KEY, fills in Args and writes
 * the widget.
 */
#include "game/config/LabelLanguages.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "game/config/Language.h"

namespace sproutwar {

namespace {

std::string Trimmed(const std::string& text) {
    constexpr const char* kBlanks = " \t\r\n";
    size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string::npos) return {};
    size_t last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

}  // namespace

LabelLanguages::LabelLanguages() {
    Language::Register(this);
}

LabelLanguages::~LabelLanguages() {
    Language::Unregister(this);
}

void LabelLanguages::Start() {
    SetText();
}

void LabelLanguages::SetText() {
    if (!current_label && node()) current_label = node()->GetComponent<eng::Text>();
    if (!current_label) {
        eng::LogError("Null " + (node() ? node()->Name() : std::string()));
        return;
    }
    // Breaks are converted after formatting, so a "\n" sequence inside a value of Args works too.
    // Trimming comes last and removes breaks left at either end.
    current_label->text =
        Trimmed(Language::ReplaceLineBreaks(Language::Format(Language::GetKey(KEY, ""), Args)));
}

void LabelLanguages::SetFormat(const std::string& key, std::vector<std::string> args) {
    KEY = key;
    Args = std::move(args);
    SetText();
}

}  // namespace sproutwar

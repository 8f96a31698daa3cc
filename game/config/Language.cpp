/*
 * Loads the texts of one language from XML and hands them out by key. LoadLanguageFile takes the
 * raw text from a cache or the disk, parses it into a new map and swaps that map into the
 * session's state only on success. ChangeLanguage does this and then tells the registered labels
 * first and the change listeners second, even when loading failed. All state lives in the
 * session's Texts, so everything here works on the same dictionary and lists.
 */
#include "game/config/Language.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/tools/GameContext.h"
#include "game/tools/ServiceRegistry.h"
#include "platform/AtomicFile.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

constexpr const char* kItemElement = "item";
constexpr const char* kKeyAttribute = "key";

// The search resumes after the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, because an empty text matches everywhere.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// All text below an element, as the document shows it.
std::string InnerText(const pugi::xml_node& element) {
    std::string text;
    // Text nested in child elements is joined in document order; other nodes, such as comments,
    // add nothing.
    for (pugi::xml_node node = element.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
            text += node.value();
        else if (node.type() == pugi::node_element)
            text += InnerText(node);
    }
    return text;
}

// Editors leave a line ending after the last text line; the entry's own text stops before
// it. The parser has already folded a carriage return + line feed into one line feed.
void DropTrailingLineFeed(std::string& text) {
    // Removes one line ending at most: "a\n\n" becomes "a\n".
    if (text.empty() || text.back() != '\n') return;
    text.pop_back();
    if (!text.empty() && text.back() == '\r') text.pop_back();
}

}  // namespace

Language::Texts& Language::State() {
    return ServiceRegistry::Current().Owned<Texts>();
}

std::string Language::Name(Languages language) {
    return language == Languages::vn ? "vn" : "en";
}

std::optional<std::string> Language::RawText(Languages languageType) {
    std::map<Languages, std::string>& cache = State().languageResource;
    // Only successful reads are cached, so a file that was missing is looked for again at the next
    // call.
    if (auto cached = cache.find(languageType); cached != cache.end()) return cached->second;
    std::filesystem::path file =
        GameContext::Get().assetsFolder / "Languages" / (Name(languageType) + ".xml");
    std::optional<std::string> text = plat::ReadFileBytes(file);
    if (!text) {
        eng::LogError("Language file not found: " + file.string());
        return std::nullopt;
    }
    cache[languageType] = *text;
    return text;
}

std::optional<std::map<std::string, std::string>> Language::Parse(const std::string& raw,
                                                                  const std::string& source) {
    pugi::xml_document& document = State().xmlDocument;
    // The declaration must be kept as a node, because the root is taken below as the node after
    // it.
    pugi::xml_parse_result result =
        document.load_string(raw.c_str(), pugi::parse_default | pugi::parse_declaration);
    if (!result) {
        eng::LogError("Language file " + source + " is not valid XML (" + result.description() +
                      " at offset " + std::to_string(result.offset) + "); texts kept as they were");
        return std::nullopt;
    }
    // The first child is the XML declaration and its next sibling the root element. A file without
    // a declaration has its root first, finds nothing after it and is refused.
    pugi::xml_node root = document.first_child().next_sibling();
    if (!root) {
        eng::LogError("Language file " + source +
                      " has no root element after its declaration; texts kept as they were");
        return std::nullopt;
    }
    std::map<std::string, std::string> entries;
    for (pugi::xml_node item : root.children(kItemElement)) {
        std::string text = InnerText(item);
        DropTrailingLineFeed(text);
        // When a key occurs twice, the later item wins.
        entries[item.attribute(kKeyAttribute).value()] = std::move(text);
    }
    return entries;
}

void Language::LoadLanguageFile(Languages languageType) {
    std::optional<std::string> raw = RawText(languageType);
    if (!raw) return;
    std::optional<std::map<std::string, std::string>> entries =
        Parse(*raw, "Languages/" + Name(languageType));
    if (!entries) return;
    // The dictionary and CurrentLanguage change together, after both the read and the parse have
    // succeeded, so they cannot disagree.
    Texts& texts = State();
    texts.dict = std::move(*entries);
    texts.CurrentLanguage = languageType;
}

const std::map<std::string, std::string>& Language::ChangeLanguage(Languages lang) {
    LoadLanguageFile(lang);
    // A copy: a label may be created or destroyed by what its new text sets off.
    const std::vector<LanguageFollower*>& listed = State().ListLableLanguage;
    std::vector<LanguageFollower*> labels = listed;
    // The copy keeps the iteration valid, while the lookup in the live list skips labels that were
    // unregistered by an earlier label's update and may no longer exist.
    for (LanguageFollower* label : labels)
        if (std::find(listed.begin(), listed.end(), label) != listed.end()) label->SetText();
    const std::map<int, std::function<void()>>& current = State().changeListeners;
    // Copied for the same reason: a listener may remove itself or others while it runs. One
    // removed meanwhile is skipped, and one added meanwhile waits for the next change.
    std::map<int, std::function<void()>> listeners = current;
    for (auto& [id, listener] : listeners)
        if (current.count(id)) listener();
    // Static, so that the returned reference stays valid when no language has loaded.
    static const std::map<std::string, std::string> kNone;
    const std::optional<std::map<std::string, std::string>>& dict = State().dict;
    return dict ? *dict : kNone;
}

std::string Language::Format(std::string text, const std::vector<std::string>& args) {
    // Format("Stage {0}", {"7"}) gives "Stage 7". A placeholder without a matching argument stays
    // in the text.
    for (size_t i = 0; i < args.size(); ++i)
        ReplaceAll(text, "{" + std::to_string(i) + "}", args[i]);
    return text;
}

std::string Language::GetFormat(const std::string& key, const std::string& defaults,
                                const std::vector<std::string>& args) {
    // The dictionary is checked first because GetKey without one returns the key itself, which is
    // no message for a player.
    return Format(State().dict ? GetKey(key, defaults) : defaults, args);
}

int Language::AddChangeListener(std::function<void()> listener) {
    Texts& texts = State();
    // Ids only count up, so a removed id is not handed out again, and listeners run in the order
    // they were added.
    texts.changeListeners[texts.nextListener] = std::move(listener);
    return texts.nextListener++;
}

void Language::RemoveChangeListener(int id) {
    State().changeListeners.erase(id);
}

std::optional<Languages> Language::SavedChoice() {
    const plat::Settings* settings = GameContext::Get().settings;
    if (!settings || !settings->Has(kSettingKey)) return std::nullopt;
    const std::string saved = settings->GetString(kSettingKey, "");
    if (saved == Name(Languages::en)) return Languages::en;
    if (saved == Name(Languages::vn)) return Languages::vn;
    eng::LogWarning(std::string("Settings: \"") + kSettingKey + "\" is \"" + saved +
                    "\", not a language; starting in English");
    return std::nullopt;
}

void Language::SaveChoice(Languages language) {
    if (plat::Settings* settings = GameContext::Get().settings)
        settings->SetString(kSettingKey, Name(language));
}

std::string Language::ReplaceLineBreaks(std::string text) {
    ReplaceAll(text, "\\n", "\n");
    return text;
}

std::string Language::GetKey(const std::string& key, const std::string& defaults) {
    const std::optional<std::map<std::string, std::string>>& dict = State().dict;
    // Three outcomes: the key itself before any language has loaded, `defaults` for a key the
    // dictionary lacks, otherwise the stored text.
    if (!dict) return key;
    auto entry = dict->find(key);
    if (entry == dict->end()) return defaults;
    std::string text = ReplaceLineBreaks(entry->second);
    // The XML parser has already decoded ordinary entities; these remain only where the file
    // escaped them twice or used CDATA.
    ReplaceAll(text, "&lt;", "<");
    ReplaceAll(text, "&gt;", ">");
    return text;
}

void Language::Register(LanguageFollower* label) {
    State().ListLableLanguage.push_back(label);
}

void Language::Unregister(LanguageFollower* label) {
    std::erase(State().ListLableLanguage, label);
}

}  // namespace sproutwar

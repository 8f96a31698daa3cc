#pragma once

#include <functional>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace sproutwar {

enum class Languages { vn = 0, en = 1 };

// Something on screen that shows a text of the language in force and is told to show it
// again after every change of language (LabelLanguages is one), so that the texts need not
// know the widgets that show them.
class LanguageFollower {
  public:
    virtual void SetText() = 0;
    // Shows `key` with its values now and after every change of language; an empty key
    // empties the label.
    virtual void SetFormat(const std::string& key, std::vector<std::string> args) = 0;

  protected:
    ~LanguageFollower() = default;
};

// The texts of the chosen language, read from the language files ("Languages/en",
// "Languages/vn": XML documents of <item key="...">text</item> entries), and the plain labels
// that follow a change of language. A file that cannot be read or parsed leaves the texts
// in force as they were, so the screen never goes blank because of one damaged file.
class Language {
  public:
    // What the language keeps for the game session (see ServiceRegistry::Owned).
    struct Texts {
        // Key → text of the loaded language; empty until a language has loaded.
        std::optional<std::map<std::string, std::string>> dict;
        std::vector<LanguageFollower*> ListLableLanguage;
        // Raw file text by language, so switching back and forth reads each file once.
        std::map<Languages, std::string> languageResource;
        pugi::xml_document xmlDocument;
        // The language whose texts are in `dict`.
        Languages CurrentLanguage = Languages::en;
        // What runs after every change of language besides the labels, by id.
        std::map<int, std::function<void()>> changeListeners;
        int nextListener = 0;
    };

    // The running session's texts.
    static Texts& State();

    static void LoadLanguageFile(Languages languageType);
    static const std::map<std::string, std::string>& ChangeLanguage(Languages lang);
    static std::string GetKey(const std::string& key, const std::string& defaults);

    static void Register(LanguageFollower* label);
    static void Unregister(LanguageFollower* label);

    // `text` with every "{i}" replaced by args[i].
    static std::string Format(std::string text, const std::vector<std::string>& args);
    // The key's text in the language in force, formatted; `defaults` (the English text) when
    // the key is missing or no language has loaded yet. For the game's own messages.
    static std::string GetFormat(const std::string& key, const std::string& defaults,
                                 const std::vector<std::string>& args = {});

    // Runs after every change of language, for texts that are not plain labels (pictures
    // that draw words). Returns an id for RemoveChangeListener.
    static int AddChangeListener(std::function<void()> listener);
    static void RemoveChangeListener(int id);

    // The language the player chose, kept in the settings under kSettingKey; std::nullopt
    // when none was chosen (or the setting is not a language).
    static constexpr const char* kSettingKey = "language";
    static std::optional<Languages> SavedChoice();
    static void SaveChoice(Languages language);

    static std::string Name(Languages language);
    // Every two-character sequence "\n" (backslash, n) becomes a line break.
    static std::string ReplaceLineBreaks(std::string text);

  private:
    static std::optional<std::string> RawText(Languages languageType);
    static std::optional<std::map<std::string, std::string>> Parse(const std::string& raw,
                                                                   const std::string& source);
};

}  // namespace sproutwar

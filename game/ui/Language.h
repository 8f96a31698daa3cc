#pragma once

#include <pugixml.hpp>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class LabelLanguages;

enum class Languages { vn = 0, en = 1 };

// The texts of the chosen language, read from the language files ("Languages/en",
// "Languages/vn": XML documents of <item key="...">text</item> entries), and the plain labels
// that follow a change of language. A file that cannot be read or parsed leaves the texts
// in force as they were, so the screen never goes blank because of one damaged file.
class Language {
  public:
    // Key → text of the loaded language; empty until a language has loaded.
    static inline std::optional<std::map<std::string, std::string>> dict;
    static inline std::vector<LabelLanguages*> ListLableLanguage;
    // Raw file text by language, so switching back and forth reads each file once.
    static inline std::map<Languages, std::string> languageResource;
    static inline pugi::xml_document xmlDocument;
    // The language whose texts are in `dict`.
    static inline Languages CurrentLanguage = Languages::en;

    static void LoadLanguageFile(Languages languageType);
    static const std::map<std::string, std::string>& ChangeLanguage(Languages lang);
    static std::string GetKey(const std::string& key, const std::string& defaults);

    static void Register(LabelLanguages* label);
    static void Unregister(LabelLanguages* label);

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
    static inline std::map<int, std::function<void()>> changeListeners_;
    static inline int nextListener_ = 0;

    static std::optional<std::string> RawText(Languages languageType);
    static std::optional<std::map<std::string, std::string>> Parse(const std::string& raw,
                                                                   const std::string& source);
};

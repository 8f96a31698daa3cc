/*
 * Feeds language files to the loader as strings and checks the texts that lookups and labels then
 * show. A load replaces the dictionary only when the file can be read, and a language change then
 * passes the new texts on to the registered labels. The last test leaves the made-up texts and
 * compares the shipped files with each other and with a list of keys. The language state is
 * global, so the order of loads within a test matters.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>

#include "engine/ui/Text.h"
#include "game/config/LabelLanguages.h"
#include "game/config/Language.h"
#include "game/ui/LanguageText.h"
#include "tests/game/ui/UiTestFixture.h"
#include "tests/support/LogCapture.h"

using namespace sproutwar;

namespace {

using test_support::LogCapture;
using ui_test::UiTest;

// The loader takes the root from after the first node, so a body without this line counts as
// damaged even when its markup is well formed.
constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";

class LanguageTest : public UiTest {
  protected:
    // Loads `body` as the Vietnamese file.
    void LoadVietnamese(const std::string& body) {
        // The loader takes the text from this table, so no file is needed on disk.
        Language::State().languageResource[Languages::vn] = body;
        Language::LoadLanguageFile(Languages::vn);
    }
};

TEST_F(LanguageTest, ItemsOfTheRootAfterTheDeclarationBecomeTheTexts) {
    struct Case {
        const char* what;
        std::string items;
        std::string expected;  // GetKey("K", "default")
    };
    // In the raw strings \n is a backslash and an n, which the loader turns into a line break; in
    // the ordinary strings it is a real line feed, dropped only at the end. The escaped case is
    // decoded twice: &amp;lt; becomes &lt; in the XML parser and then < in the loader.
    const Case cases[] = {
        {"plain text", R"(<item key="K">Merge!</item>)", "Merge!"},
        {"trailing line feed dropped", "<item key=\"K\">Merge!\n</item>", "Merge!"},
        {"trailing CR LF dropped", "<item key=\"K\">Merge!\r\n</item>", "Merge!"},
        {"inner line feed kept", "<item key=\"K\">a\nb</item>", "a\nb"},
        {"backslash n is a line break", R"(<item key="K">Line 1\nLine 2</item>)", "Line 1\nLine 2"},
        {"escaped angle brackets",
         R"(<item key="K">&amp;lt;b&amp;gt;Boss&amp;lt;/b&amp;gt;</item>)", "<b>Boss</b>"},
        {"inner text of nested markup", R"(<item key="K">Get <b>x2</b> now</item>)", "Get x2 now"},
        {"later entry wins", R"(<item key="K">old</item><item key="K">new</item>)", "new"},
        {"other elements are not entries", R"(<text key="K">no</text>)", "default"},
        {"entries nested deeper are not read", R"(<group><item key="K">no</item></group>)",
         "default"},
        {"an empty entry is a text", R"(<item key="K"></item>)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LoadVietnamese(std::string(kDeclaration) + "<language>" + c.items + "</language>");
        ASSERT_TRUE(Language::State().dict);
        // The default appears only when the key is absent. An entry with an empty text is found
        // and gives an empty string.
        EXPECT_EQ(Language::GetKey("K", "default"), c.expected);
    }
}

TEST_F(LanguageTest, WithoutALanguageTheKeyShowsAndAMissingKeyShowsItsDefault) {
    // With no dictionary loaded the key itself comes back and the default is ignored.
    EXPECT_EQ(Language::GetKey("TEXT_LOADING", "Wait"), "TEXT_LOADING");
    LoadVietnamese(std::string(kDeclaration) + R"(<l><item key="A">a</item></l>)");
    EXPECT_EQ(Language::GetKey("TEXT_LOADING", "Wait"), "Wait");
    EXPECT_EQ(Language::GetKey("TEXT_LOADING", ""), "");
}

TEST_F(LanguageTest, ADamagedFileKeepsTheTextsInForceAndIsLogged) {
    // Gives the dictionary a known text, which must then outlast all the damaged files in a row.
    LoadVietnamese(std::string(kDeclaration) + R"(<l><item key="A">kept</item></l>)");
    const std::string bad[] = {
        std::string(kDeclaration) + R"(<l><item key="A">lost</item>)",  // unclosed root
        std::string(kDeclaration) + R"(<l><item key="A">lost</l>)",     // mismatched tags
        R"(<l><item key="A">lost</item></l>)",  // no declaration: nothing after the first node
        "",
    };
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        // A new capture for each file, so a message about an earlier one can't satisfy the check.
        LogCapture log;
        LoadVietnamese(text);
        EXPECT_EQ(Language::GetKey("A", ""), "kept");
        EXPECT_TRUE(log.Contains("Languages/vn")) << "the log names the file";
    }
}

TEST_F(LanguageTest, AMissingFileKeepsTheTextsInForce) {
    Language::ChangeLanguage(Languages::en);
    std::string loading = Language::GetKey("TEXT_LOADING", "");
    // The folder changes only after English is loaded, so it is the Vietnamese lookup that fails.
    // The current language must stay English too, or it would no longer match the texts in force.
    GameContext::Get().assetsFolder = "/nonexistent";
    LogCapture log;
    Language::ChangeLanguage(Languages::vn);
    EXPECT_EQ(Language::GetKey("TEXT_LOADING", ""), loading);
    EXPECT_EQ(Language::State().CurrentLanguage, Languages::en);
    EXPECT_TRUE(log.Contains("Language file not found"));
}

TEST_F(LanguageTest, ChangingLanguageRefreshesEveryRegisteredLabel) {
    eng::Node& node = NewNode("Title");
    auto* text = node.AddComponent<eng::Text>();
    auto* label = node.AddComponent<LabelLanguages>();
    label->KEY = "K";
    // The label trims the outer blanks and the written \n becomes a line break, so "  Two\nlines
    // " shows as two lines without margins.
    Language::State().languageResource[Languages::en] =
        std::string(kDeclaration) + R"(<l><item key="K">  Two\nlines  </item></l>)";
    Language::State().languageResource[Languages::vn] =
        std::string(kDeclaration) + R"(<l><item key="K">Hai dòng</item></l>)";

    Language::ChangeLanguage(Languages::en);
    EXPECT_EQ(text->text, "Two\nlines") << "line breaks applied, blanks trimmed";
    Language::ChangeLanguage(Languages::vn);
    EXPECT_EQ(text->text, "Hai dòng");

    node.Destroy();
    engine->Step(ui_test::kFrameSeconds);  // the sweep frees the label
    // Another change after the label is freed: a label still on the list would be reached here
    // through a dangling pointer.
    Language::ChangeLanguage(Languages::en);
    EXPECT_TRUE(Language::State().ListLableLanguage.empty());
}

TEST_F(LanguageTest, LabelsWithoutATextSayWhichObjectItIs) {
    // Captured before the node exists, so the message counts whether it comes on creation or in
    // the frames that follow.
    LogCapture log;
    NewNode("BtnSetting").AddComponent<LabelLanguages>()->KEY = "K";
    Seconds(0.1);
    EXPECT_TRUE(log.Contains("Null BtnSetting"));
}

TEST_F(LanguageTest, LanguageTextShowsItsKeyOrItsDefaultOnce) {
    Language::State().languageResource[Languages::en] =
        std::string(kDeclaration) + R"(<l><item key="K">Chapter</item></l>)";
    Language::ChangeLanguage(Languages::en);
    struct Case {
        std::string key, fallback, expected;
    };
    // A known key gives its text and an unknown one the default. An empty key leaves the laid-out
    // text alone, even though a default is set.
    for (const Case& c :
         {Case{"K", "x", "Chapter"}, Case{"MISSING", "x", "x"}, Case{"", "x", "as laid out"}}) {
        SCOPED_TRACE(c.key);
        eng::Node& node = NewNode("Label");
        auto* text = node.AddComponent<eng::Text>("as laid out");
        auto* language = node.AddComponent<LanguageText>();
        language->Key = c.key;
        language->Default = c.fallback;
        // Key and default are set before this first frame, in which the component fills in its
        // text.
        engine->Step(ui_test::kFrameSeconds);
        EXPECT_EQ(text->text, c.expected);
    }
}

// Reads a shipped file with the XML parser alone, apart from the game's loader, and collects the
// keys of the items directly under the root. A file that can't be opened gives an empty string,
// which fails the parse check. Being a set, the result hides a key that is listed twice.
std::set<std::string> ShippedKeys(const std::string& language) {
    std::ifstream file(std::string(SPROUTWAR_ASSETS_DIR) + "/Languages/" + language + ".xml");
    std::stringstream text;
    text << file.rdbuf();
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.str().c_str()));
    std::set<std::string> keys;
    for (pugi::xml_node item : document.document_element().children("item"))
        keys.insert(item.attribute("key").value());
    return keys;
}

TEST_F(LanguageTest, BothShippedLanguagesHaveEveryKeyTheGameUses) {
    // Written by hand, so a new key is checked against the game's use only once it is added here.
    const char* kUsedKeys[] = {"TXT_LOADING_SPLASH",
                               "TEXT_LOADING",
                               "TEXT_UNLOCK_AT",
                               "NOTI_REMOTE_PUSH_TITLE",
                               "SKILL_DES_1",
                               "SKILL_DES_2",
                               "SKILL_DES_3",
                               "FAST_GIFT_DES_2",
                               "ADD_2_HOURS",
                               "ADD_10_MINUTES",
                               "GET_X",
                               "CHAPTER",
                               "SPIN",
                               "EV_BRAIN_DES1",
                               "AVAILABLE_IN",
                               "DAILY_MISSION_1",
                               "DAILY_MISSION_12",
                               "TXT_SETTING",
                               "TXT_SOUND",
                               "TXT_MUSIC",
                               "TXT_VIBRATION",
                               "TXT_LANGUAGE",
                               "TXT_CONTACT",
                               "TXT_OPEN_NOW",
                               "TXT_WAVE_CLEARED",
                               "TXT_DEFEAT",
                               "TXT_BOSS_INCOMING",
                               "NOTI_NOT_ENOUGH_SPACE",
                               "NOTI_NOT_ENOUGH_GOLD",
                               "NOTI_UNLOCK_SLOT_FIRST",
                               "NOTI_MISSION_LOCKED",
                               "NOTI_NO_INTERNET_PURCHASE",
                               "NOTI_DRAG_TO_TRASH",
                               "NOTI_TIME_LIMIT",
                               "TXT_BOOSTER_NOT_ACTIVE",
                               "TXT_WATCH_VIDEO",
                               "TXT_USE_FREE",
                               "TXT_ANGRY_DES",
                               "TXT_FAST_GEN_DES",
                               "TXT_DOUBLE_RICH_DES",
                               "TXT_AUTO_MERGE_DES",
                               "TXT_SLOW_DOWN_DES"};
    std::set<std::string> english = ShippedKeys("en");
    EXPECT_EQ(ShippedKeys("vn"), english) << "the two files list the same keys";
    // Looking in the English keys is enough, because the check above requires the Vietnamese file
    // to have the same set.
    for (const char* key : kUsedKeys) EXPECT_TRUE(english.count(key)) << key;

    LogCapture log;
    Language::ChangeLanguage(Languages::vn);
    EXPECT_EQ(Language::GetKey("CHAPTER", ""), "Chương");
    Language::ChangeLanguage(Languages::en);
    EXPECT_EQ(Language::GetKey("CHAPTER", ""), "Chapter");
    // Neither load may log anything, so a shipped file that the loader rejects or can't find fails
    // here as well.
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace

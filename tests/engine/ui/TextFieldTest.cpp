/*
 * Drives a text field through the engine's key and text queues and checks its value, caret, focus
 * and visible text. The fixture builds a field from a box, a label and a caret node, and Send()
 * feeds it one input per frame. Text goes to the focused field, while a listener beside it shows
 * which keys still reach the rest of the game.
 */
#include <variant>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace {

using eng::Key;

// Listens to keys as the game's shortcuts do.
class KeyListener : public eng::Behaviour {
  public:
    // Kept in order of arrival and compared as a whole, so a key delivered by mistake fails the
    // test as well.
    std::vector<Key> keys;
    bool AcceptsKeys() const override { return true; }
    void OnKeyDown(Key key) override { keys.push_back(key); }
};

class TextFieldTest : public ui_test::UiFixture {
  protected:
    // A field 4 units wide whose label shows 10 characters of the estimated font.
    eng::TextField* AddField(const std::string& name, eng::Vec2 position) {
        // The estimated font is 0.6 x 0.5 = 0.3 wide per character, so the 3.05 wide label holds
        // ten with 0.05 to spare. Its left edge is at -1.525, from which the caret positions are
        // measured.
        eng::Node* node = Box(Root(), name, position, {4.0f, 0.8f});
        node->AddComponent<eng::Image>();
        auto* field = node->AddComponent<eng::TextField>();
        eng::Node* labelNode = Box(*node, "Label", {0, 0}, {3.05f, 0.6f});
        field->label = labelNode->AddComponent<eng::Text>("", 0.5f);
        field->label->alignment = eng::TextAlign::Left;
        field->caret = Box(*node, "Caret", {0, 0}, {eng::TextField::kCaretWidth, 0.5f});
        field->caret->AddComponent<eng::Image>();
        return field;
    }
    // Text and key presses enter through separate calls, as typing a letter differs from pressing
    // its key. The frame after each input makes sure it is handled before the next one is queued.
    void Send(const std::variant<Key, std::string>& input) {
        if (const Key* key = std::get_if<Key>(&input))
            engine.Keys().PushDown(*key);
        else
            engine.Keys().PushText(std::get<std::string>(input));
        Frames(1);
    }

    // Runs after the base constructor has loaded the scene, which AddField() needs for Root().
    eng::TextField* field = AddField("Field", {0, 0});
};

TEST_F(TextFieldTest, EditsAtTheCaret) {
    struct Case {
        const char* name;
        std::vector<std::variant<Key, std::string>> inputs;
        std::string value;
        size_t caret;
        size_t limit = 20;
    };
    const std::string clipboard = "  pasted\r\nline\t";
    // The caret is counted in characters, not bytes. In the limit case "ééééé" and "ab" fill all 7
    // places, so "z" is refused; Delete then drops the first "é" and makes room for "y", leaving
    // the caret at 1.
    const Case cases[] = {
        {"typing appends", {"ab", "c"}, "abc", 3},
        {"backspace removes before the caret", {"abc", Key::Backspace}, "ab", 2},
        {"backspace at the start does nothing", {"ab", Key::Home, Key::Backspace}, "ab", 0},
        {"delete removes after the caret", {"abc", Key::Home, Key::Delete}, "bc", 0},
        {"delete at the end does nothing", {"abc", Key::Delete}, "abc", 3},
        {"insert in the middle", {"ac", Key::Left, "b"}, "abc", 2},
        {"left and right stop at the ends",
         {"ab", Key::Left, Key::Left, Key::Left, Key::Right, Key::Right, Key::Right, "c"},
         "abc",
         3},
        {"home and end", {"bc", Key::Home, "a", Key::End, "d"}, "abcd", 4},
        {"a whole character per step", {"việt", Key::Left, Key::Backspace}, "vit", 2},
        {"paste drops line breaks and tabs", {"x", Key::Paste}, "x  pastedline", 13},
        {"control and broken bytes never get in",
         {std::string("a\x01\x7f\xC2\x85\xFF\xC3(b\xED\xA0\x80") + "\xE2\x82\xAC"},
         "a(b\xE2\x82\xAC",
         4},
        {"the limit counts characters",
         {"ééééé", "ab", Key::Home, "z", Key::Delete, "y"},
         "yééééab",
         1,
         7},
        {"enter and tab change nothing", {"ab", Key::Enter, Key::Tab}, "ab", 2},
    };
    // The reader refers to a local string, so pasting is only valid within this test.
    engine.Keys().SetClipboardReader([&] { return clipboard; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field->maxLength = c.limit;
        // The cases share one field, so the text left by the previous case must go first.
        field->SetValue("");
        field->Focus();
        for (const auto& input : c.inputs) Send(input);
        EXPECT_EQ(field->Value(), c.value);
        EXPECT_EQ(field->CaretIndex(), c.caret);
    }
}

TEST_F(TextFieldTest, FocusComesWithATapAndGoesWithAPressElsewhereOrTheFieldHiding) {
    auto* listener = Root().CreateChild("Shortcuts")->AddComponent<KeyListener>();
    // Without focus, text is dropped but keys still reach the listener.
    Send("lost");
    Send(Key::M);
    EXPECT_EQ(field->Value(), "");
    EXPECT_EQ(listener->keys, (std::vector<Key>{Key::M}));

    Tap({0, 0});
    EXPECT_TRUE(field->HasFocus());
    Send("name");
    Send(Key::M);  // a letter while typing is text, never the mute shortcut
    Send(Key::Escape);
    EXPECT_EQ(field->Value(), "name");
    EXPECT_EQ(listener->keys, (std::vector<Key>{Key::M, Key::Escape}));

    Tap({0, 5});
    EXPECT_FALSE(field->HasFocus());
    Send("x");
    EXPECT_EQ(field->Value(), "name");

    field->Focus();
    // Hiding the field must release the engine's text focus, and showing it again does not bring
    // the focus back.
    field->node()->SetActive(false);
    EXPECT_EQ(engine.Keys().TextFocus(), nullptr);
    field->node()->SetActive(true);
    Send("x");
    EXPECT_EQ(field->Value(), "name");
}

TEST_F(TextFieldTest, TabMovesOnAndEnterSubmits) {
    eng::TextField* second = AddField("Second", {0, -2});
    field->next = second;
    int submitted = 0;
    second->onSubmit = [&] { ++submitted; };
    field->Focus();
    Send("user");
    Send(Key::Tab);
    Send("secret");
    Send(Key::Enter);
    EXPECT_EQ(field->Value(), "user");
    EXPECT_EQ(second->Value(), "secret");
    // Enter submits without taking the focus from the field.
    EXPECT_TRUE(second->HasFocus());
    EXPECT_EQ(submitted, 1);
}

TEST_F(TextFieldTest, ShowsPlaceholderDotsAndThePartAroundTheCaret) {
    field->placeholder = "Account name";
    Frames(1);
    EXPECT_EQ(field->ShownText(), "Account name");
    EXPECT_EQ(field->label->color, field->placeholderColor);
    EXPECT_FALSE(field->CaretVisible());

    field->Focus();
    Frames(1);
    EXPECT_EQ(field->ShownText(), "");
    EXPECT_TRUE(field->CaretVisible());
    Send("abcdefghijklmnop");  // 16 characters, 10 fit
    // The window follows the caret: at the end it shows the last ten of 16 characters, with the
    // caret 10 x 0.3 = 3.0 from the left edge, and Home moves it back to the first ten.
    EXPECT_EQ(field->ShownText(), "ghijklmnop");
    EXPECT_NEAR(field->caret->localPosition.x, -1.525f + 3.0f, 0.05f);
    Send(Key::Home);
    EXPECT_EQ(field->ShownText(), "abcdefghij");
    EXPECT_NEAR(field->caret->localPosition.x, -1.525f, 0.05f);

    field->masked = true;
    field->SetValue("pw");
    Frames(1);
    // One dot for each character, in the display only.
    EXPECT_EQ(field->ShownText(), "\xE2\x80\xA2\xE2\x80\xA2");
    EXPECT_EQ(field->Value(), "pw");
}

TEST_F(TextFieldTest, CaretBlinksOnRealTimeWhileFocused) {
    engine.SetTimeScale(0.0);  // fields sit on panels over paused play
    field->Focus();
    std::vector<bool> shown;
    for (int i = 0; i < 4; ++i) {
        // Each round is 1 + 29 = 30 frames, half a second. The samples fall on frames 1, 31, 61
        // and 91, so the caret must change state every half second, starting visible.
        Frames(1);
        shown.push_back(field->CaretVisible());
        Frames(29);
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, false}));
}

}  // namespace

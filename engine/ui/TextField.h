#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace eng {

class Node;
class Text;

// A one-line text entry. A tap gives it the keyboard focus; typed and pasted text goes in at
// the caret, which Left, Right, Home and End move and Backspace and Delete edit around.
// Control characters (the line breaks of a pasted text) and broken UTF-8 never get in, and
// nothing goes past `maxLength` characters. A masked field shows one dot per character, for
// passwords. The label shows the part of the text around the caret that fits its box;
// while the field is empty and has no focus it shows the placeholder instead.
class TextField : public Behaviour {
  public:
    static constexpr double kCaretBlinkSeconds = 0.5;  // real time: fields sit on paused panels
    static constexpr const char* kMaskDot = "\xE2\x80\xA2";  // •
    static constexpr float kCaretWidth = 0.05f;

    // Characters (code points), not bytes.
    size_t maxLength = 64;
    bool masked = false;
    std::string placeholder;
    Color textColor = Color::White();
    Color placeholderColor{160, 160, 160, 255};
    // The label the field writes into (left aligned, its node's width is the visible part)
    // and the caret bar; both are children of the field's node.
    Text* label = nullptr;
    Node* caret = nullptr;
    // Enter runs onSubmit; Tab hands the focus to `next`.
    std::function<void()> onSubmit;
    TextField* next = nullptr;

    const std::string& Value() const { return value_; }
    // Replaces the whole text (filtered and cut like typed text); the caret goes to its end.
    void SetValue(const std::string& text);
    // The caret's place, in characters from the start.
    size_t CaretIndex() const;
    bool HasFocus() const;
    void Focus();
    // The label's text as drawn now (dots when masked; the placeholder when shown).
    const std::string& ShownText() const;
    bool CaretVisible() const;

    bool AcceptsPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnKeyDown(Key key) override;
    void OnTextInput(const std::string& text) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    void Insert(const std::string& text);
    void MoveCaret(Key key);
    void EraseBefore();
    void EraseAfter();
    void Refresh();
    void ShowCaret();

    std::string value_;
    size_t caret_ = 0;  // a byte offset on a character boundary
    double focusedAt_ = 0.0;
    bool dirty_ = true;
    bool hadFocus_ = false;
};

}  // namespace eng

/*
 * Edits a UTF-8 string at a byte-offset caret and mirrors the part that fits into a label. Key,
 * text and focus handlers change value_ and caret_ and set dirty_; LateUpdate then runs Refresh if
 * anything changed, and updates the blinking caret whether it did or not. New text enters value_
 * only through Insert, which admits whole, well-formed characters, so the boundary helpers can
 * find character starts just by skipping continuation bytes. Offsets into value_ are bytes, while
 * limits and the caret's place in a masked text are counted in characters.
 */
#include "engine/ui/TextField.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"

namespace eng {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character starting at `at`, or 0 when it is broken
// (a stray continuation byte, a cut or overlong sequence, a surrogate, past U+10FFFF).
size_t CharacterLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // The lead byte's high bits give the length. The bytes E2 80 A2 start with 1110, so the length
    // is 3; the mask 0x7F >> 3 keeps the 2, and six more bits from each following byte make
    // 0x2022.
    size_t length = lead < 0x80           ? 1
                    : (lead >> 5) == 0x6  ? 2
                    : (lead >> 4) == 0xE  ? 3
                    : (lead >> 3) == 0x1E ? 4
                                          : 0;
    if (length == 0 || at + length > text.size()) return 0;
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!IsContinuation(byte)) return 0;
        code = (code << 6) | (byte & 0x3F);
    }
    // The smallest code that needs each length, indexed by length. C0 80 decodes to 0, which is
    // below 0x80, so it is refused as overlong.
    constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Reads the first byte unchecked, so `character` must not be empty; Insert passes at least one
// byte.
bool IsControl(const std::string& character) {
    const auto first = static_cast<unsigned char>(character[0]);
    if (first < 0x20 || first == 0x7F) return true;
    // C1 controls, U+0080..U+009F, are two bytes starting 0xC2 0x80..0x9F.
    return character.size() == 2 && first == 0xC2 &&
           static_cast<unsigned char>(character[1]) < 0xA0;
}

size_t CountCharacters(const std::string& text) {
    size_t count = 0;
    for (unsigned char byte : text)
        if (!IsContinuation(byte)) ++count;
    return count;
}

// Steps back at least one byte, then on to a lead byte. In "a" followed by a three-byte character,
// offset 4 goes back to 1. At 0 it stays put.
size_t PreviousBoundary(const std::string& text, size_t at) {
    if (at == 0) return 0;
    do --at;
    while (at > 0 && IsContinuation(static_cast<unsigned char>(text[at])));
    return at;
}

size_t NextBoundary(const std::string& text, size_t at) {
    if (at >= text.size()) return text.size();
    do ++at;
    while (at < text.size() && IsContinuation(static_cast<unsigned char>(text[at])));
    return at;
}

// Measures unwrapped at the label's full `height`, not its fitted one, so the result matches the
// drawing only while best fit is off, as Refresh sets it.
float WidthOf(const Text& label, const std::string& text) {
    const float pixelSize = label.height * kPixelsPerUnit;
    return TextMetrics::Current().Measure(text, pixelSize, label.bold, 0.0f).x / kPixelsPerUnit;
}

// The text as the label draws it: one dot per character when masked.
std::string Shown(const std::string& value, bool masked) {
    if (!masked) return value;
    std::string dots;
    for (size_t i = CountCharacters(value); i > 0; --i) dots += TextField::kMaskDot;
    return dots;
}

// The byte offset in `shown` of the character `index` of the value.
size_t ShownOffset(const std::string& shown, size_t index) {
    // Counts characters because dots and the characters they hide differ in bytes: after one
    // two-byte character the caret is at byte 2 of the value but byte 3 of the dots.
    size_t at = 0;
    for (; index > 0 && at < shown.size(); --index) at = NextBoundary(shown, at);
    return at;
}

}  // namespace

void TextField::SetValue(const std::string& text) {
    // Emptying the field first gives Insert the full maxLength as room, and the caret must be 0 to
    // be a valid insertion point in an empty string.
    value_.clear();
    caret_ = 0;
    Insert(text);
}

size_t TextField::CaretIndex() const {
    return CountCharacters(value_.substr(0, caret_));
}

bool TextField::HasFocus() const {
    return Engine::Current().Keys().TextFocus() == this;
}

void TextField::Focus() {
    if (!IsLive()) return;
    Engine::Current().Keys().SetTextFocus(this);
    focusedAt_ = Engine::Current().Time().realTime;
    // Each focus puts the caret at the end, so a tap does too, wherever in the field it lands.
    caret_ = value_.size();
    dirty_ = true;
}

const std::string& TextField::ShownText() const {
    // Static, so the returned reference stays valid when there is no label.
    static const std::string kNothing;
    return label ? label->text : kNothing;
}

bool TextField::CaretVisible() const {
    return caret && caret->ActiveSelf();
}

void TextField::OnPointerDown(const PointerEvent&) {
    Focus();
}

void TextField::OnKeyDown(Key key) {
    switch (key) {
        case Key::Backspace:
            EraseBefore();
            break;
        case Key::Delete:
            EraseAfter();
            break;
        case Key::Left:
        case Key::Right:
        case Key::Home:
        case Key::End:
            MoveCaret(key);
            break;
        case Key::Paste:
            Insert(Engine::Current().Keys().ClipboardText());
            break;
        case Key::Enter:
            // The keys that return here leave text and caret alone, so they skip the blink restart
            // and the refresh below.
            if (onSubmit) onSubmit();
            return;
        case Key::Tab:
            if (next) next->Focus();
            return;
        case Key::Escape:
        case Key::M:
            return;
    }
    // Editing restarts the blink, so the caret shows where the change happened.
    focusedAt_ = Engine::Current().Time().realTime;
    dirty_ = true;
}

void TextField::OnTextInput(const std::string& text) {
    Insert(text);
    focusedAt_ = Engine::Current().Time().realTime;
}

void TextField::Insert(const std::string& text) {
    // The min keeps the unsigned subtraction from wrapping if maxLength was lowered below the
    // current count: with a limit of 10 and 12 characters, room is 0.
    size_t room = maxLength - std::min(maxLength, CountCharacters(value_));
    std::string accepted;
    for (size_t at = 0; at < text.size() && room > 0;) {
        const size_t length = CharacterLength(text, at);
        if (length == 0) {
            // Skips a single byte, so reading resumes at the next well-formed character. Neither
            // broken bytes nor control characters use up room: "ab\ncd" with room for 3 gives
            // "abc".
            ++at;
            continue;
        }
        std::string character = text.substr(at, length);
        at += length;
        if (IsControl(character)) continue;
        accepted += character;
        --room;
    }
    value_.insert(caret_, accepted);
    // Only whole characters were accepted, so the caret lands on a character boundary again.
    caret_ += accepted.size();
    dirty_ = true;
}

void TextField::MoveCaret(Key key) {
    if (key == Key::Left) caret_ = PreviousBoundary(value_, caret_);
    if (key == Key::Right) caret_ = NextBoundary(value_, caret_);
    if (key == Key::Home) caret_ = 0;
    if (key == Key::End) caret_ = value_.size();
}

void TextField::EraseBefore() {
    // With the caret at the start, `from` equals caret_ and nothing is erased; EraseAfter is
    // likewise harmless at the end.
    const size_t from = PreviousBoundary(value_, caret_);
    value_.erase(from, caret_ - from);
    caret_ = from;
}

void TextField::EraseAfter() {
    value_.erase(caret_, NextBoundary(value_, caret_) - caret_);
}

void TextField::LateUpdate() {
    const bool focused = HasFocus();
    // The focus can move to another field without a call to this one, so the change is noticed by
    // comparing with the last frame. It matters because the placeholder depends on focus.
    if (focused != hadFocus_) dirty_ = true;
    hadFocus_ = focused;
    if (dirty_) Refresh();
    ShowCaret();
}

void TextField::OnDisable() {
    Engine::Current().Keys().ReleaseTextFocus(this);
    hadFocus_ = false;
    dirty_ = true;
}

// Shows the stretch of the text that holds the caret and fits the label's box: text left of
// the caret is dropped from the front until it fits, then as much of the rest as fits.
void TextField::Refresh() {
    dirty_ = false;
    if (!label) return;
    const bool showPlaceholder = value_.empty() && !HasFocus();
    label->color = showPlaceholder ? placeholderColor : textColor;
    // The widths below are taken at the full glyph height; shrinking the label would put the caret
    // and the cut in the wrong places.
    label->bestFit = false;
    if (showPlaceholder) {
        label->text = placeholder;
        return;
    }
    const std::string shown = Shown(value_, masked);
    const size_t caretAt = ShownOffset(shown, CaretIndex());
    const float room = label->node()->size.x;
    size_t start = 0;
    // With characters 1 unit wide, room 3 and the caret after the fifth of seven, start moves to 2
    // and characters three to five show. With the caret after the second, start stays 0 and the
    // loop below extends the end to 3.
    while (start < caretAt && WidthOf(*label, shown.substr(start, caretAt - start)) > room)
        start = NextBoundary(shown, start);
    size_t end = caretAt;
    while (end < shown.size()) {
        const size_t further = NextBoundary(shown, end);
        if (WidthOf(*label, shown.substr(start, further - start)) > room) break;
        end = further;
    }
    label->text = shown.substr(start, end - start);
    if (!caret) return;
    // The label's position is the centre of its box, so its left edge is half a width away. The
    // caret takes the result as its own local position, which requires both nodes to share a
    // parent.
    const float left = label->node()->localPosition.x - room * 0.5f;
    const float x = left + WidthOf(*label, shown.substr(start, caretAt - start));
    caret->localPosition = {x + kCaretWidth * 0.5f, label->node()->localPosition.y};
}

void TextField::ShowCaret() {
    if (!caret) return;
    bool on = false;
    if (HasFocus()) {
        const double since = Engine::Current().Time().realTime - focusedAt_;
        // On for the first half of each one-second cycle: 1.2 s after the restart the remainder is
        // 0.2 and the caret shows, at 1.7 s it is 0.7 and it is hidden.
        on = std::fmod(since, 2.0 * kCaretBlinkSeconds) < kCaretBlinkSeconds;
    }
    if (caret->ActiveSelf() != on) caret->SetActive(on);
}

}  // namespace eng

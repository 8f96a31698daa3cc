#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace eng {

class Behaviour;
class Engine;

// The keys the game listens to. Backends map their own key codes onto these, so the game
// never sees a device's names. Paste is the platform's paste shortcut, whatever its keys.
enum class Key { Escape, M, Backspace, Delete, Left, Right, Home, End, Enter, Tab, Paste };

// The key's name in scenario scripts and logs ("escape", "m", "backspace"…), and back.
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

// Keyboard input: the backend queues key presses and typed text; once a frame, right after
// the pointer events, they are delivered in the order they came. Without a text field in
// focus each press goes to every live behaviour that accepts keys, in tree order, and text
// goes nowhere. While a field has the focus it alone gets the text and every key but
// Escape, so a letter typed into a name never works as a shortcut. Presses are few, so the
// walk to find the listeners happens only on frames that have one.
class KeyInput {
  public:
    using ClipboardReader = std::function<std::string()>;

    void PushDown(Key key) { queue_.emplace_back(key); }
    // Text as the keyboard (or an input method) produced it, UTF-8.
    void PushText(std::string text) { queue_.emplace_back(std::move(text)); }
    void Dispatch(Engine& engine);

    // The behaviour that gets text now, or none. It loses the focus when it goes (disabled
    // or destroyed) and when a press lands on anything else.
    Behaviour* TextFocus() const;
    void SetTextFocus(Behaviour* field);
    // Drops the focus if `field` holds it (also while it is being disabled).
    void ReleaseTextFocus(const Behaviour* field);

    // The backend's clipboard; without one, pasting pastes nothing.
    void SetClipboardReader(ClipboardReader reader) { clipboard_ = std::move(reader); }
    std::string ClipboardText() const { return clipboard_ ? clipboard_() : std::string(); }

  private:
    void DeliverKey(Engine& engine, Key key);

    std::vector<std::variant<Key, std::string>> queue_;
    Behaviour* focus_ = nullptr;
    std::weak_ptr<void> focusLife_;
    ClipboardReader clipboard_;
};

}  // namespace eng

/*
 * Translates keys to and from names and delivers queued text and key presses to behaviours. Text
 * goes to the focused behaviour alone and is dropped when there is none. Keys go there too, except
 * Escape, which is sent to the listeners by DeliverKey, as is any key pressed without a focus.
 */
#include "engine/Keys.h"

#include <array>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace eng {

namespace {
constexpr std::array<std::pair<Key, std::string_view>, 11> kNames{{
    {Key::Escape, "escape"},
    {Key::M, "m"},
    {Key::Backspace, "backspace"},
    {Key::Delete, "delete"},
    {Key::Left, "left"},
    {Key::Right, "right"},
    {Key::Home, "home"},
    {Key::End, "end"},
    {Key::Enter, "enter"},
    {Key::Tab, "tab"},
    {Key::Paste, "paste"},
}};
}  // namespace

std::string_view KeyName(Key key) {
    for (const auto& [known, name] : kNames)
        if (known == key) return name;
    return {};
}

// The match is exact and case-sensitive: "escape" is found, "Escape" is not.
std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [key, known] : kNames)
        if (known == name) return key;
    return std::nullopt;
}

Behaviour* KeyInput::TextFocus() const {
    // The life token is tested before focus_ is followed, since the behaviour may have been freed
    // with its node.
    if (!focus_ || focusLife_.expired() || !focus_->IsLive()) return nullptr;
    return focus_;
}

void KeyInput::SetTextFocus(Behaviour* field) {
    focus_ = field;
    focusLife_ = field ? field->node()->Life() : std::weak_ptr<void>{};
}

// Does nothing unless `field` holds the focus, so a field that lets go late cannot take it from
// its successor.
void KeyInput::ReleaseTextFocus(const Behaviour* field) {
    if (focus_ == field) SetTextFocus(nullptr);
}

void KeyInput::Dispatch(Engine& engine) {
    if (queue_.empty()) return;
    std::vector<std::variant<Key, std::string>> events;
    events.swap(queue_);
    for (const auto& event : events) {
        // Looked up again for each event, because handling the one before may have moved or
        // dropped the focus.
        Behaviour* focus = TextFocus();
        if (const std::string* text = std::get_if<std::string>(&event)) {
            if (focus) GuardHook(*focus, "OnTextInput", [&] { focus->OnTextInput(*text); });
            continue;
        }
        const Key key = std::get<Key>(event);
        if (focus && key != Key::Escape)
            GuardHook(*focus, "OnKeyDown", [&] { focus->OnKeyDown(key); });
        else
            DeliverKey(engine, key);
    }
}

void KeyInput::DeliverKey(Engine& engine, Key key) {
    // Collected again for every press: a handler may open or close the listener's panel.
    std::vector<Behaviour*> listeners;
    engine.ForEachActiveNode([&](Node& node) {
        for (const auto& component : node.Components())
            if (component->IsLive() && component->AcceptsKeys())
                listeners.push_back(component.get());
    });
    // Each live listener gets the key; none can keep it from the others. IsLive is asked again
    // because an earlier listener may have switched off a later one.
    for (Behaviour* listener : listeners)
        if (listener->IsLive())
            GuardHook(*listener, "OnKeyDown", [&] { listener->OnKeyDown(key); });
}

}  // namespace eng

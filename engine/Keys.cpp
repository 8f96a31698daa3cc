#include "engine/Keys.h"

#include <array>
#include <utility>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Node.h"

namespace eng {

namespace {
constexpr std::array<std::pair<Key, std::string_view>, 2> kNames{{
    {Key::Escape, "escape"},
    {Key::M, "m"},
}};
}  // namespace

std::string_view KeyName(Key key) {
    for (const auto& [known, name] : kNames)
        if (known == key) return name;
    return {};
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [key, known] : kNames)
        if (known == name) return key;
    return std::nullopt;
}

void KeyInput::Dispatch(Engine& engine) {
    if (queue_.empty()) return;
    std::vector<Key> presses;
    presses.swap(queue_);
    for (Key key : presses) {
        // Collected again for every press: a handler may open or close the listener's panel.
        std::vector<Behaviour*> listeners;
        engine.ForEachActiveNode([&](Node& node) {
            for (const auto& component : node.Components())
                if (component->IsLive() && component->AcceptsKeys())
                    listeners.push_back(component.get());
        });
        for (Behaviour* listener : listeners)
            if (listener->IsLive()) listener->OnKeyDown(key);
    }
}

}  // namespace eng

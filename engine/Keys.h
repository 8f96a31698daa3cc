#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace eng {

class Engine;

// The keys the game listens to. Backends map their own key codes onto these, so the game
// never sees a device's names.
enum class Key { Escape, M };

// The key's name in scenario scripts and logs ("escape", "m"), and back.
std::string_view KeyName(Key key);
std::optional<Key> KeyFromName(std::string_view name);

// Keyboard input: the backend queues key presses; once a frame, right after the pointer
// events, each press is delivered to every live behaviour that accepts keys, in tree order.
// Presses are few, so the walk to find the listeners happens only on frames that have one.
class KeyInput {
  public:
    void PushDown(Key key) { queue_.push_back(key); }
    void Dispatch(Engine& engine);

  private:
    std::vector<Key> queue_;
};

}  // namespace eng

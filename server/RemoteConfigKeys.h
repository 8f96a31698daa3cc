#pragma once

#include <string>

namespace swserver {

// True for the keys the game's remote configuration reads, so an operator's typo is caught
// when the value is set instead of silently never taking effect.
bool IsRemoteConfigKey(const std::string& key);
// The keys, comma-separated, for error messages.
std::string RemoteConfigKeyList();

}  // namespace swserver

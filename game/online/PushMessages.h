#pragma once

#include <map>
#include <string>

namespace sproutwar {

// The push service's two deliveries: the device's push token and data messages (maps of
// text keys to text values). A data message only sets the configuration owner's push flags
// here; who shows the gift or the sale depends on the scene (see PushInbox).
namespace push_messages {

inline constexpr const char* kTokenKey = "PP_FCM_TOKEN";

// Reports a token to the web API once: the same token again sends nothing.
void OnTokenReceived(const std::string& token);
// Reads the gift quantities and the starter-sale request into the push flags. A quantity
// that is not a decimal whole number leaves its field as it was (and is logged); negative
// quantities count as 0.
void OnMessageReceived(const std::map<std::string, std::string>& data);

}  // namespace push_messages

}  // namespace sproutwar

#pragma once

#include <string>
#include <string_view>

namespace sproutwar {

// Where sign-in and the cloud tree live: the companion server's address in the settings.
inline constexpr const char* kCloudDbUrlKey = "cloud_db_url";

// The address of `path` on the cloud service, or an empty text when no address is set (the
// cloud is then offline: nothing is sent and sign-in says so).
std::string CloudUrl(std::string_view path);

}  // namespace sproutwar

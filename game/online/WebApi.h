#pragma once

#include <string>
#include <string_view>

namespace sproutwar {

// Where the maker's web API lives and how this build introduces itself to it. Telemetry,
// gift codes and house-ad campaigns all read the same settings, so the address and the
// application identifier are configured once.
inline constexpr const char* kWebApiUrlKey = "web_api_url";
inline constexpr const char* kWebApiAppIdKey = "web_api_app_id";
// Our identifier on the web API, used until the settings name another one.
inline constexpr const char* kDefaultWebApiAppId = "5e8f1c2a9b7d4e6f0a3c5b1d";
// The stored purchase tier (0 none, 1 a few purchases, 2 many) the web API groups players by.
inline constexpr const char* kPaidUserKey = "paid_user";

// The address of `path` on the web API, or an empty text when no address is configured
// (the web API is then offline and nothing is sent).
std::string WebApiUrl(std::string_view path);
std::string WebApiAppId();
// The web API tells Android devices ("1") from every other platform ("2").
std::string WebApiOs();

}  // namespace sproutwar

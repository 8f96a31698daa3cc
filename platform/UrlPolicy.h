#pragma once

#include <string>
#include <string_view>

namespace plat {

// The verdict on an address before any connection is made.
struct UrlCheck {
    bool allowed = false;
    std::string scheme;  // "https" or "http" when allowed
    std::string reason;  // why it was refused
    std::string forLog;  // scheme://host/path: no credentials, no query, safe to log
};

// Web requests go out over https only; plain http is accepted for loopback hosts
// (127.0.0.0/8, ::1, localhost), where local test servers and tools live.
UrlCheck CheckUrl(std::string_view url);

}  // namespace plat

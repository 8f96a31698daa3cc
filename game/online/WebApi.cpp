#include "game/online/WebApi.h"

#include "game/tools/GameContext.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

#if defined(__ANDROID__)
constexpr std::string_view kPlatformName = "android";
#else
constexpr std::string_view kPlatformName = "linux";
#endif

}  // namespace

std::string WebApiUrl(std::string_view path) {
    const plat::Settings* settings = GameContext::Get().settings;
    if (!settings) return {};
    std::string base = settings->GetString(kWebApiUrlKey);
    // A base written with a closing slash must not double the one every path starts with.
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.empty()) return {};
    return base + std::string(path);
}

std::string WebApiAppId() {
    const plat::Settings* settings = GameContext::Get().settings;
    return settings ? settings->GetString(kWebApiAppIdKey, kDefaultWebApiAppId)
                    : std::string(kDefaultWebApiAppId);
}

std::string WebApiOs() {
    return kPlatformName == "android" ? "1" : "2";
}

}  // namespace sproutwar

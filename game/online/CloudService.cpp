/*
 * Joins a path to the configured base after dropping the base's trailing slashes, so a base
 * "host//" with path "/a" gives "host/a".
 */
#include "game/online/CloudService.h"

#include "game/tools/GameContext.h"
#include "platform/Settings.h"

namespace sproutwar {

std::string CloudUrl(std::string_view path) {
    const plat::Settings* settings = GameContext::Get().settings;
    std::string base = settings ? settings->GetString(kCloudDbUrlKey) : std::string();
    if (base.empty()) return {};
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(path);
}

}  // namespace sproutwar

/*
 * Gathers the device facts once, at construction, and serves them from memory afterwards. The
 * identifier comes from the settings when it is well formed, else a new one is made and stored
 * there; the model and host name fall back to fixed words. Reachability is kept by reference and
 * asked anew on each query, so it must outlive the object.
 */
#include "platform/DeviceInfo.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "engine/Log.h"
#include "platform/AtomicFile.h"

namespace plat {

namespace {

constexpr size_t kDeviceIdLength = 32;

bool IsDeviceId(const std::string& text) {
    return text.size() == kDeviceIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string RandomDeviceId() {
    std::random_device source;
    std::string id;
    for (size_t i = 0; i < kDeviceIdLength / 8; ++i) {
        char chunk[9];
        // Zero padding keeps each chunk at 8 digits: 0x2a gives "0000002a", and 4 chunks give the
        // 32 that IsDeviceId demands on the next load.
        std::snprintf(chunk, sizeof chunk, "%08x", static_cast<unsigned>(source()));
        id += chunk;
    }
    return id;
}

std::string LoadOrCreateDeviceId(Settings& settings) {
    const std::string stored = settings.GetString(kDeviceIdKey);
    if (IsDeviceId(stored)) {
        return stored;
    }
    if (settings.Has(kDeviceIdKey)) {
        eng::LogWarning("Device: the stored device id is malformed; making a new one");
    }
    const std::string id = RandomDeviceId();
    settings.SetString(kDeviceIdKey, id);
    return id;
}

std::string ReadModel(const std::filesystem::path& productNameFile) {
    std::string model = ReadFileBytes(productNameFile).value_or("");
    // Control characters go first, so that spaces standing before a final newline become trailing
    // ones and are cut by the loop below.
    model.erase(std::remove_if(model.begin(), model.end(),
                               [](unsigned char c) { return c < 0x20 || c == 0x7f; }),
                model.end());
    while (!model.empty() && model.back() == ' ') {
        model.pop_back();
    }
    return model.empty() ? "Desktop" : model;
}

std::string ReadHostName() {
    char name[256] = {};
    // One byte of the zeroed buffer is held back, so a name cut short still ends in NUL.
    if (gethostname(name, sizeof name - 1) != 0 || name[0] == '\0') {
        return "localhost";
    }
    return name;
}

}  // namespace

DeviceInfo::DeviceInfo(Settings& settings, const Reachability& reachability, std::string appVersion,
                       const std::filesystem::path& productNameFile)
    : reachability_(reachability),
      deviceId_(LoadOrCreateDeviceId(settings)),
      model_(ReadModel(productNameFile)),
      deviceName_(ReadHostName()),
      appVersion_(std::move(appVersion)) {}

}  // namespace plat

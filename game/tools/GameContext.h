#pragma once

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace eng {
class IAudioDevice;
}
namespace plat {
class DeviceInfo;
class IClock;
class IHttpClient;
class LocalNotifications;
class Reachability;
class RemoteConfigService;
class Settings;
class TrackingPermission;
}  // namespace plat

namespace sproutwar {

// The device services the game runs on, handed over by the application at start-up and
// kept by the game session's service registry. Game code reaches the scene services through
// BehaviourCore's accessors and the device through this context; tests fill it with their
// own clock, settings and web client.
struct GameContext {
    // Starts a program from its argument vector; true when it was started.
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;
    using Motor = std::function<void(int milliseconds)>;

    std::filesystem::path dataFolder;
    std::filesystem::path assetsFolder;
    plat::Settings* settings = nullptr;
    plat::IClock* clock = nullptr;
    plat::IHttpClient* http = nullptr;
    plat::Reachability* reachability = nullptr;
    plat::DeviceInfo* device = nullptr;
    plat::RemoteConfigService* remoteConfig = nullptr;
    plat::LocalNotifications* notifications = nullptr;
    eng::IAudioDevice* audio = nullptr;
    // Absent: the platform does not ask before the game may track the player.
    plat::TrackingPermission* trackingPermission = nullptr;
    std::mt19937* random = nullptr;
    // How links are opened; empty: the desktop's opener is started directly.
    Launcher linkLauncher;
    // The device's vibration motor; empty on a desktop, where a buzz does nothing.
    Motor vibrationMotor;

    // The context of the running session (see ServiceRegistry).
    static GameContext& Get();
};

}  // namespace sproutwar

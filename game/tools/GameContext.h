#pragma once

#include <filesystem>
#include <random>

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
}  // namespace plat

namespace sproutwar {

// The device services the game runs on, handed over by the application at start-up. Game
// code reaches the scene services through BehaviourCore's accessors and the device through
// this one context; tests fill it with their own clock, settings and web client.
struct GameContext {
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
    std::mt19937* random = nullptr;

    static GameContext& Get();
    static void Set(const GameContext& context);
};

}  // namespace sproutwar

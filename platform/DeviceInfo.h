#pragma once

#include <filesystem>
#include <string>

#include "platform/Reachability.h"
#include "platform/Settings.h"

namespace plat {

inline constexpr const char* kDeviceIdKey = "device_id";

// What the game may know about the device: a random identifier made once and kept in the
// settings, the model and host name, the application version and network reachability.
class DeviceInfo {
  public:
    DeviceInfo(
        Settings& settings, const Reachability& reachability, std::string appVersion,
        const std::filesystem::path& productNameFile = "/sys/devices/virtual/dmi/id/product_name");

    const std::string& DeviceId() const { return deviceId_; }
    const std::string& Model() const { return model_; }
    const std::string& DeviceName() const { return deviceName_; }
    const std::string& AppVersion() const { return appVersion_; }
    bool NetworkReachable() const { return reachability_.NetworkAvailable(); }

  private:
    const Reachability& reachability_;
    std::string deviceId_;
    std::string model_;
    std::string deviceName_;
    std::string appVersion_;
};

}  // namespace plat

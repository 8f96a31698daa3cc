#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/core/UserProperties.h"
#include "game/tools/SingletonCore.h"
#include "platform/DeviceInfo.h"
#include "platform/EventSink.h"

namespace sproutwar {

// One analytics parameter: a text, a whole number or an amount.
struct TrackingParameter {
    std::string Name;
    std::variant<std::string, int64_t, double> Value;
};

// The one place every feature reports through: analytics events and user properties,
// attribution events, and the maker's telemetry web API (stage starts and results, error
// logs, the push token). Reporting is fire-and-forget: a failure is logged and dropped, and
// a slow or absent web API never holds up a frame.
class TrackingController : public SingletonCore<TrackingController>, public UserProperties {
  public:
    TrackingController();

    // Telemetry web API; nothing is sent while no address is configured.
    void TrackEvent(const std::string& name, const std::string& value);
    void TrackLog(const std::string& name, const std::string& log);
    void TrackFCMToken(const std::string& token);
    void SendGiftcodeRequest(const std::string& code);

    // Analytics.
    void Track(const std::string& event_name, const std::vector<TrackingParameter>& param);
    void Track(const std::string& event_name, const std::string& paramaterName,
               const std::string& parameterValue);
    void Track(const std::string& event_name);
    void LogEarnGem(const std::string& source, int amount);
    void LogSpendGem(const std::string& source, int amount);
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // Attribution: named events with text values.
    void TrackAttribution(const std::string& event_name,
                          const std::vector<std::pair<std::string, std::string>>& values);

  private:
    using BodyMaker = std::function<nlohmann::ordered_json(const plat::DeviceInfo&)>;
    // The body is made only when there is somewhere to send it.
    void PostToWebApi(const char* path, const BodyMaker& makeBody);

    plat::EventSink analytics_;
    plat::EventSink attribution_;
};

inline TrackingController* BehaviourCore::trc() {
    return TrackingController::Instance();
}

}  // namespace sproutwar

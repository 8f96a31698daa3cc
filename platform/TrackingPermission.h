#pragma once

#include <functional>

#include "platform/Settings.h"

namespace plat {

// Where the player stands on being tracked across other makers' apps and sites.
enum class TrackingStatus { NotRequired, NotDetermined, Authorised, Denied };

// The platform's tracking authorisation: on platforms that ask, the game may track the
// player only once they agreed. The request comes in two variants, one for each answer the
// game's own prompt offers; either reports the resulting status through its callback.
class TrackingPermission {
  public:
    using Callback = std::function<void(TrackingStatus)>;

    virtual ~TrackingPermission() = default;

    virtual TrackingStatus Status() const = 0;
    // The player agreed to be tracked in the game's prompt.
    virtual void RequestAllowTracking(Callback answer) = 0;
    // The player asked not to be tracked in the game's prompt.
    virtual void RequestAskNotToTrack(Callback answer) = 0;
};

// This desktop has no system question about tracking, so by default nothing needs asking
// and every request reports "not required" at once. With the setting
// "tracking_permission_simulated" = 1 it behaves like a platform that asks: the status is
// undetermined until a request answers it, and the answer is kept in the settings.
class SimulatedTrackingPermission : public TrackingPermission {
  public:
    static constexpr const char* kSimulatedKey = "tracking_permission_simulated";
    static constexpr const char* kAnswerKey = "tracking_permission_answer";

    explicit SimulatedTrackingPermission(Settings& settings) : settings_(settings) {}

    TrackingStatus Status() const override;
    void RequestAllowTracking(Callback answer) override;
    void RequestAskNotToTrack(Callback answer) override;

  private:
    bool Asks() const;
    void Answer(TrackingStatus status, const Callback& answer);

    Settings& settings_;
};

}  // namespace plat

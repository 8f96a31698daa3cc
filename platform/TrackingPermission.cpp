/*
 * Derives the tracking status from two settings each time it is asked, holding no status of its
 * own. Both requests go through Answer, which stores a first answer and then reports whatever
 * Status says.
 */
#include "platform/TrackingPermission.h"

#include "engine/Log.h"

namespace plat {

namespace {

constexpr const char* kAuthorised = "authorised";
constexpr const char* kDenied = "denied";

}  // namespace

bool SimulatedTrackingPermission::Asks() const {
    // Only exactly 1 turns the question on.
    return settings_.GetInt(kSimulatedKey, 0) == 1;
}

TrackingStatus SimulatedTrackingPermission::Status() const {
    if (!Asks()) return TrackingStatus::NotRequired;
    const std::string stored = settings_.GetString(kAnswerKey);
    if (stored == kAuthorised) return TrackingStatus::Authorised;
    if (stored == kDenied) return TrackingStatus::Denied;
    if (!stored.empty())
        eng::LogWarning("Tracking permission: unknown stored answer, asking again");
    return TrackingStatus::NotDetermined;
}

void SimulatedTrackingPermission::RequestAllowTracking(Callback answer) {
    Answer(TrackingStatus::Authorised, answer);
}

void SimulatedTrackingPermission::RequestAskNotToTrack(Callback answer) {
    Answer(TrackingStatus::Denied, answer);
}

// A platform answers once: a later request reports the answer already given.
void SimulatedTrackingPermission::Answer(TrackingStatus status, const Callback& answer) {
    // NotRequired stores nothing either. After a stored "denied", RequestAllowTracking leaves it
    // alone and reports Denied.
    if (Status() == TrackingStatus::NotDetermined)
        settings_.SetString(kAnswerKey,
                            status == TrackingStatus::Authorised ? kAuthorised : kDenied);
    // Status is read again so that the callback hears the answer in force, not the one requested.
    if (answer) answer(Status());
}

}  // namespace plat

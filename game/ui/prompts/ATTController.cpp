/*
 * Settles the tracking permission and then lets the waiting caller go on. Ask keeps the callback
 * and either reports at once, when the status is already decided, or shows the panel, whose two
 * answers go to the platform. These paths meet in Reported, which hides the panel and runs the
 * callback.
 */
#include "game/ui/prompts/ATTController.h"

#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/Node.h"
#include "game/tools/GameContext.h"
#include "game/ui/LinkOpener.h"
#include "platform/Settings.h"

namespace sproutwar {

namespace {

plat::TrackingPermission* Platform() {
    return GameContext::Get().trackingPermission;
}

const char* StatusName(plat::TrackingStatus status) {
    switch (status) {
        case plat::TrackingStatus::NotRequired:
            return "not required";
        case plat::TrackingStatus::NotDetermined:
            return "not determined";
        case plat::TrackingStatus::Authorised:
            return "authorised";
        case plat::TrackingStatus::Denied:
            return "denied";
    }
    return "unknown";
}

}  // namespace

void ATTController::Ask(std::function<void()> reported) {
    reported_ = std::move(reported);
    plat::TrackingPermission* permission = Platform();
    // A platform without a permission service counts as not required, so the callback can run
    // before Ask returns.
    const plat::TrackingStatus status =
        permission ? permission->Status() : plat::TrackingStatus::NotRequired;
    if (status != plat::TrackingStatus::NotDetermined) {
        Reported(status);
        return;
    }
    if (Panel) Panel->SetActive(true);
}

bool ATTController::IsShown() const {
    return Panel && Panel->ActiveSelf();
}

void ATTController::OnAllowTracking() {
    // The callback captures this, so the controller must live until the platform answers.
    if (plat::TrackingPermission* permission = Platform())
        permission->RequestAllowTracking([this](plat::TrackingStatus s) { Reported(s); });
    else
        Reported(plat::TrackingStatus::NotRequired);
}

void ATTController::OnAskNotToTrack() {
    if (plat::TrackingPermission* permission = Platform())
        permission->RequestAskNotToTrack([this](plat::TrackingStatus s) { Reported(s); });
    else
        Reported(plat::TrackingStatus::NotRequired);
}

void ATTController::OnPrivacyPolicy() {
    const plat::Settings* settings = GameContext::Get().settings;
    LinkOpener::Open(settings ? settings->GetString(kPrivacyPageSetting, kDefaultPrivacyPage)
                              : kDefaultPrivacyPage);
}

void ATTController::Reported(plat::TrackingStatus status) {
    eng::Log(std::string("Tracking permission: ") + StatusName(status));
    if (Panel) Panel->SetActive(false);
    // The member is emptied before the call, so a second report does not run the callback again,
    // and a callback that calls Ask can store a new one without losing it.
    if (std::function<void()> reported = std::exchange(reported_, nullptr)) reported();
}

}  // namespace sproutwar

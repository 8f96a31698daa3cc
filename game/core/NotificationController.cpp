/*
 * Passes reminders on to the notification service held by the game context, which is looked up on
 * each call; without a service, the calls do nothing. The channel registered at awake and the
 * notifications sent later share kChannelId, so both must keep using it.
 */
#include "game/core/NotificationController.h"

#include "game/tools/GameContext.h"
#include "platform/LocalNotifications.h"

namespace sproutwar {

namespace {
// May be null, so callers test the result before they use it.
plat::LocalNotifications* Service() {
    return GameContext::Get().notifications;
}
}  // namespace

void NotificationController::AwakeService() {
    if (Service())
        Service()->RegisterChannel({kChannelId, "Default Channel", "Generic notifications", 4});
}

void NotificationController::SendNotification(const std::string& title, const std::string& text,
                                              const plat::LocalDateTime& date) {
    if (!Service()) return;
    plat::LocalNotification notification;
    notification.channel = kChannelId;
    notification.title = title;
    notification.text = text;
    notification.smallIcon = "icon_small";
    notification.largeIcon = "icon_large";
    notification.fireAt = date;
    Service()->Schedule(std::move(notification));
}

void NotificationController::CancelDisplayed() {
    if (Service()) Service()->CancelDisplayed();
}

void NotificationController::CancelAllNotification() {
    if (Service()) Service()->CancelAll();
}

}  // namespace sproutwar

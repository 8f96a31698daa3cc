#pragma once

#include <string>

#include "game/tools/SingletonCore.h"
#include "platform/LocalDateTime.h"

namespace sproutwar {

// The game's side of local notifications: registers the one channel when it starts and
// schedules or cancels reminders through the device's notification service.
class NotificationController : public SingletonCore<NotificationController> {
  public:
    static constexpr const char* kChannelId = "channel_id";

    void SendNotification(const std::string& title, const std::string& text,
                          const plat::LocalDateTime& date);
    void CancelDisplayed();
    void CancelAllNotification();

  protected:
    void AwakeService() override;
};

}  // namespace sproutwar

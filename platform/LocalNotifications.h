#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/LocalDateTime.h"

namespace plat {

// One local notification as the game schedules it.
struct LocalNotification {
    int id = 0;
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalDateTime fireAt;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
};

// The local-notification stand-in: channels and scheduled notifications kept in a file of
// the data folder ("notifications.json"), so they outlive the program like a phone's do.
// Notifications whose time has come move to the displayed list (and to the desktop's
// notification service when one is installed) the next time the store is polled.
class LocalNotifications {
  public:
    static constexpr const char* kFileName = "notifications.json";

    explicit LocalNotifications(std::filesystem::path folder);

    void RegisterChannel(const NotificationChannel& channel);
    // Schedules on a registered channel; false (with a log line) for an unknown channel.
    bool Schedule(LocalNotification notification);
    void CancelDisplayed();
    void CancelAll();
    // Moves notifications due at `now` to the displayed list.
    void Poll(const LocalDateTime& now);

    const std::vector<LocalNotification>& Scheduled() const { return scheduled_; }
    const std::vector<LocalNotification>& Displayed() const { return displayed_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }

  private:
    void Load();
    void Store() const;
    void ShowOnDesktop(const LocalNotification& notification) const;

    std::filesystem::path file_;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
    std::vector<LocalNotification> displayed_;
    int nextId_ = 1;
};

}  // namespace plat

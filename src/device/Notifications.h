#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Time.h"

namespace device {

ENGINE_ENUM(PermissionStatus, NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending,
            NotificationsBlockedForApp);

/// The system's prompt for permission to notify. It is pending until a later step, then holds the profile's answer.
class PermissionRequest {
public:
    PermissionRequest();
    PermissionStatus Status() const;

private:
    std::int64_t _startFrame;
};

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    bool canBypassDnd = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    std::vector<int> vibrationPattern; ///< Milliseconds.
    int lockScreenVisibility = 1;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::Clock::LocalTime fireTime;
    std::chrono::minutes repeatInterval{0};
};

/// What the application is told when a notification opened it.
struct NotificationIntent {
    int id = 0;
    std::string data;
};

/// Local reminders. On this machine they are kept and journalled, never delivered.
class Notifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    /// Returns the notification's identifier; on an unregistered channel, warns and returns -1.
    static int Send(const Notification& notification, const std::string& channelId);
    static void CancelAllScheduled();
    static void CancelAllDisplayed();
    static const std::vector<Notification>& Scheduled();

    /// Empty unless a notification opened the application.
    static std::optional<NotificationIntent> LastIntent();
    static void SetLastIntent(NotificationIntent intent);
};

} // namespace device

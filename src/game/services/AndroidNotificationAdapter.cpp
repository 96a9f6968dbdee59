/*
 * Schedules one repeating reminder for each of two game modes and reports when the app was opened
 * from a notification. Initialize clears what is pending or displayed, moves the text counter on
 * and registers the channel, so it has to run before anything is scheduled. ScheduleNotifications
 * then replaces the whole set, provided the stored permission status is Allowed. SendAnalytics
 * works separately, on the last notification intent and a marker in the player data.
 */
#include "game/services/AndroidNotificationAdapter.h"

#include "device/DeviceInfo.h"
#include "device/Notifications.h"
#include "engine/core/Log.h"
#include "game/common/CustomDebug.h"
#include "game/config/NotificationConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/analytics/HalvorenSDKExtensions.h"

#include <fmt/chrono.h>

namespace game {

using device::Notifications;

namespace {
constexpr char CHANNEL_ID[] = "snake_notifications";
}

void AndroidNotificationAdapter::Initialize()
{
    TinyPlayerData::SetNotificationShowCounter(TinyPlayerData::NotificationShowCounter() + 1);
    CancelAllNotifications();
    CancelAllDeliveredNotifications();
    Notifications::RegisterChannel({.id = CHANNEL_ID,
                                    .name = "Reminders",
                                    .description = "notification_channel",
                                    .importance = 3,
                                    .canBypassDnd = false,
                                    .canShowBadge = true,
                                    .enableLights = false,
                                    .enableVibration = true,
                                    .vibrationPattern = {0, 100},
                                    .lockScreenVisibility = 1});
}

void AndroidNotificationAdapter::CancelAllNotifications()
{
    Notifications::CancelAllScheduled();
    _identifiers.clear();
}

void AndroidNotificationAdapter::CancelAllDeliveredNotifications()
{
    Notifications::CancelAllDisplayed();
}

void AndroidNotificationAdapter::ScheduleNotifications()
{
    if (TinyPlayerData::NotificationRequestStatus() != static_cast<int>(device::PermissionStatus::Allowed))
        return;
    // Old reminders go first, so that repeated calls leave one per mode and do not pile up.
    CancelAllNotifications();
    Schedule(GameType::Marovane);
    Schedule(GameType::Tessivol);
}

void AndroidNotificationAdapter::Schedule(GameType mode)
{
    const NotificationConfig::NotificationData& data = _config->Settings.at(mode);
    const auto showCounter = static_cast<std::size_t>(TinyPlayerData::NotificationShowCounter());
    // The counter wraps around the list: with 3 messages, a count of 7 picks index 1 and a count
    // of 8 index 2. The list needs at least one message, since its size is the divisor.
    const NotificationConfig::Notification& message = data.Notifications[showCounter % data.Notifications.size()];
    const std::chrono::minutes interval =
        std::chrono::hours(data.HourInterval) + std::chrono::minutes(data.MinutesInterval);

    // The interval is both the wait for the first reminder and the gap between repeats. With 1
    // hour and 30 minutes, scheduling at 10:00 gives 11:30, then 13:00.
    const engine::Clock::LocalTime fireTime = engine::Clock::LocalNow() + interval;
    _identifiers.push_back(Notifications::Send({.title = message.Title,
                                                .text = message.Text,
                                                .smallIcon = "icon_small",
                                                .largeIcon = "icon_large",
                                                .fireTime = fireTime,
                                                .repeatInterval = interval},
                                               CHANNEL_ID));
    // fireTime is local already, so gmtime prints it without applying the zone's offset a second
    // time.
    CustomDebug::Log("[PUSH] Set notification for {}, show time: {:%A, %d %B %Y %T}", engine::NameOf(mode),
                     fmt::gmtime(std::chrono::floor<std::chrono::seconds>(fireTime).time_since_epoch().count()));
}

void AndroidNotificationAdapter::SendAnalytics()
{
    const std::optional<device::NotificationIntent> intent = Notifications::LastIntent();
    const std::optional<std::string> marker = TinyPlayerData::SessionId();
    CustomDebug::Log("[PUSH] (From Try send Analytics) Session id: {}", marker.value_or("null"));
    CustomDebug::Log("[PUSH] (From Try send Analytics) Intent data: {}", intent ? intent->data : "");

    const bool isReported = marker && marker->find_first_not_of(" \t\r\n") != std::string::npos;
    if (!intent || isReported)
        return;
    // Set before the click is reported, so that a further call finds a marker and returns. A
    // missing or whitespace-only marker counts as not yet reported.
    TinyPlayerData::SetSessionId(std::to_string(device::SessionId()));
    HalvorenSDKExtensions::NotifyPushNotificationClick();
    engine::Log::Info("[PUSH] App was opened through notification");
}

} // namespace game

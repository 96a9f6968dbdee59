/*
 * Keeps reminders, channels and the opening intent in one shared Center and journals the calls
 * that a phone's notification service would receive. A channel has to be registered before Send
 * accepts a notification on it. Scheduled notifications stay in the list past their fire time,
 * until CancelAllScheduled clears it.
 */
#include "device/Notifications.h"

#include "device/Journal.h"
#include "device/Profile.h"
#include "engine/core/Immortal.h"
#include "engine/core/Log.h"

namespace device {

using engine::Json;

namespace {

constexpr const char* SERVICE = "Notifications";

struct Center {
    std::vector<std::string> channels;
    std::vector<Notification> scheduled;
    std::optional<NotificationIntent> intent;
    int lastId = 0;
};

} // namespace

PermissionRequest::PermissionRequest() : _startFrame(engine::Time::FrameCount())
{
    Journal::Record(SERVICE, "request_permission");
}

// Pending during the frame that made the request. After that the answer is read from the profile
// at each call, so a changed profile also changes the status of an old request.
PermissionStatus PermissionRequest::Status() const
{
    return engine::Time::FrameCount() > _startFrame ? PermissionStatus{Profile::Current().notificationAnswer}
                                                    : PermissionStatus::RequestPending;
}

void Notifications::RegisterChannel(const NotificationChannel& channel)
{
    std::vector<std::string>& channels = engine::Immortal<Center>().channels;
    // Registering an identifier again replaces it, so the list holds no duplicates.
    std::erase(channels, channel.id);
    channels.push_back(channel.id);
    Journal::Record(
        SERVICE, "register_channel", channel.id,
        Json::Object{{"name", channel.name},
                     {"description", channel.description},
                     {"importance", channel.importance},
                     {"bypass_dnd", channel.canBypassDnd},
                     {"badge", channel.canShowBadge},
                     {"lights", channel.enableLights},
                     {"vibration", channel.enableVibration},
                     {"pattern", Json::Array(channel.vibrationPattern.begin(), channel.vibrationPattern.end())},
                     {"visibility", channel.lockScreenVisibility}});
}

int Notifications::Send(const Notification& notification, const std::string& channelId)
{
    Center& center = engine::Immortal<Center>();
    if (std::ranges::find(center.channels, channelId) == center.channels.end()) {
        engine::Log::Warning("A notification was sent on the unregistered channel \"{}\"", channelId);
        return -1;
    }
    center.scheduled.push_back(notification);
    // Rounds to the nearest minute: 80 seconds are journalled as 1 and 100 seconds as 2. A fire
    // time in the past gives zero or a negative number.
    const auto delay = std::chrono::round<std::chrono::minutes>(notification.fireTime - engine::Clock::LocalNow());
    Journal::Record(SERVICE, "schedule", channelId,
                    Json::Object{{"title", notification.title},
                                 {"text", notification.text},
                                 {"small_icon", notification.smallIcon},
                                 {"large_icon", notification.largeIcon},
                                 {"in_minutes", delay.count()},
                                 {"repeat_minutes", notification.repeatInterval.count()}});
    // Identifiers start at 1, so they never clash with the -1 of a refusal. They are not stored
    // with the notification.
    return ++center.lastId;
}

void Notifications::CancelAllScheduled()
{
    // Channels and the identifier counter survive, so later notifications need no new registration
    // and reuse no identifier.
    engine::Immortal<Center>().scheduled.clear();
    Journal::Record(SERVICE, "cancel_scheduled");
}

void Notifications::CancelAllDisplayed()
{
    Journal::Record(SERVICE, "cancel_displayed");
}

// Refers to the live list: a later Send or CancelAllScheduled changes it and can invalidate
// iterators into it.
const std::vector<Notification>& Notifications::Scheduled()
{
    return engine::Immortal<Center>().scheduled;
}

// Reading does not use the intent up; it stays until SetLastIntent replaces it.
std::optional<NotificationIntent> Notifications::LastIntent()
{
    return engine::Immortal<Center>().intent;
}

void Notifications::SetLastIntent(NotificationIntent intent)
{
    engine::Immortal<Center>().intent = std::move(intent);
}

} // namespace device

#pragma once

#include "engine/core/Object.h"
#include "game/hub/IService.h"

#include <memory>

namespace game {

class ResourcesService;

/// A platform's local notifications, as the game needs them.
class INotificationAdapter {
public:
    virtual ~INotificationAdapter() = default;

    virtual void Initialize() = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void CancelAllDeliveredNotifications() = 0;
    virtual void ScheduleNotifications() = 0;
    virtual void SendAnalytics() = 0;
};

/// One repeating reminder for each mode.
class PushNotificationService : public engine::Object, public IFocusRequireableService {
public:
    explicit PushNotificationService(ResourcesService& resourcesService) : _resourcesService(resourcesService) {}

    void Init() override;
    void OnApplicationFocus() override { _notificationAdapter->CancelAllDeliveredNotifications(); }

    /// Counts both reminders from now, if the player has allowed them.
    void SetNotifications() { _notificationAdapter->ScheduleNotifications(); }
    /// Reports, once, that the application was opened from a notification.
    void TrySendAnalytics() { _notificationAdapter->SendAnalytics(); }

private:
    ResourcesService& _resourcesService;
    std::unique_ptr<INotificationAdapter> _notificationAdapter;
};

} // namespace game

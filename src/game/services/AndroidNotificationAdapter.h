#pragma once

#include "game/common/Enums.h"
#include "game/services/PushNotificationService.h"

#include <vector>

namespace game {

struct NotificationConfig;

/// The reminders on the device's notification channels. Their texts rotate with each start of the running mode.
class AndroidNotificationAdapter : public INotificationAdapter {
public:
    explicit AndroidNotificationAdapter(std::shared_ptr<const NotificationConfig> config) : _config(std::move(config))
    {}

    void Initialize() override;
    void CancelAllNotifications() override;
    void CancelAllDeliveredNotifications() override;
    void ScheduleNotifications() override;
    void SendAnalytics() override;

private:
    void Schedule(GameType mode);

    std::shared_ptr<const NotificationConfig> _config;
    std::vector<int> _identifiers; ///< Of the reminders that are scheduled.
};

} // namespace game

/*
 * Creates the Android adapter from the game configuration; the header's other methods call through
 * it, so Init must come first.
 */
#include "game/services/PushNotificationService.h"

#include "game/config/GameConfig.h"
#include "game/services/AndroidNotificationAdapter.h"
#include "game/services/ResourcesService.h"

namespace game {

void PushNotificationService::Init()
{
    _notificationAdapter =
        std::make_unique<AndroidNotificationAdapter>(_resourcesService.GetGameConfig().NotificationConfig);
    _notificationAdapter->Initialize();
}

} // namespace game

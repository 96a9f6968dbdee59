/*
 * Asks the screen service for the settings popup on each click, listening only while the component
 * is enabled.
 */
#include "game/ui/widgets/SettingsButton.h"

#include "engine/canvas/Button.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/screens/ScreenService.h"

namespace game {

void SettingsButton::OnEnable()
{
    _subscriptions.Add(
        _wiring.button->OnClick.Subscribe(this, [] { Service<ScreenService>().ShowPopup(UIPopupType::SETTINGS); }));
}

void SettingsButton::OnDisable()
{
    _subscriptions.Clear();
}

} // namespace game

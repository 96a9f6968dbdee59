/*
 * Listens to the toggle only between enable and disable; clearing the subscriptions keeps a
 * re-enabled button from flipping the setting twice.
 */
#include "game/ui/widgets/UIVibroButton.h"

#include "engine/canvas/Button.h"
#include "game/player/GameSettingsManager.h"

namespace game {

void UIVibroButton::OnEnable()
{
    _subscriptions.Add(_wiring.toggle->OnValueChanged.Subscribe(
        this, [] { GameSettingsManager::SetIsVibroEnabled(!GameSettingsManager::IsVibroEnabled()); }));
}

void UIVibroButton::OnDisable()
{
    _subscriptions.Clear();
}

} // namespace game

/*
 * Offers the way into the arena or a close button that appears later. Both clicks are subscribed
 * on every show and dropped on hide, so repeated shows do not stack handlers.
 */
#include "game/ui/popups/MenHasBeenRegeneratedPopup.h"

#include "engine/canvas/Button.h"
#include "game/common/Enums.h"
#include "game/hub/SceneMangerService.h"
#include "game/hub/ServicesHubBase.h"

namespace game {

void MenHasBeenRegeneratedPopup::OnShow()
{
    _enterMetaClick.Add(
        _wiring.enterMetaButton->OnClick.Subscribe(this, &MenHasBeenRegeneratedPopup::EnterMetaButton_OnClick));
    _subscriptions.Add(_wiring.closeButton->OnClick.Subscribe(this, &MenHasBeenRegeneratedPopup::CloseButton_OnClick));
    _wiring.entrance.Play(Root());
    PopupEntrance::RevealLater(_wiring.closeButton->Host(), Root());
}

void MenHasBeenRegeneratedPopup::OnHide()
{
    _wiring.entrance.HideBackground();
    _subscriptions.Clear();
    _enterMetaClick.Clear();
}

void MenHasBeenRegeneratedPopup::EnterMetaButton_OnClick()
{
    // Only this click is dropped; the close button goes on listening until the popup hides.
    _enterMetaClick.Clear();
    Service<SceneMangerService>().LoadScene(GameType::Tessivol);
}

} // namespace game

/*
 * Each showing registers this panel with the tutorial service as its screen.
 */
#include "game/ui/panels/TutorialScreen.h"

#include "game/hub/ServicesHubBase.h"
#include "game/run/tutorial/TutorialService.h"

namespace game {

void TutorialScreen::OnShow()
{
    Service<TutorialService>().RegisterTutorialScreen(*this);
}

} // namespace game

#include "game/ui/panels/TutorialScreen.h"

#include "game/run/tutorial/TutorialService.h"
#include "game/services/ServicesHubBase.h"

namespace game {

void TutorialScreen::OnShow()
{
    Service<TutorialService>().RegisterTutorialScreen(*this);
}

} // namespace game

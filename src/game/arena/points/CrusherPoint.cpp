#include "game/arena/points/CrusherPoint.h"

#include "engine/physics/Collider.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/common/Enums.h"
#include "game/services/AdsService.h"
#include "game/services/ServicesHubBase.h"
#include "game/ui/screens/ScreenService.h"

namespace game {

void CrusherPoint::OnTriggerEnter(engine::Collider& other)
{
    if (auto* player = other.GetComponent<CrusherCreaturePlayer>())
        OnPlayerEnter(*player);
}

void CrusherPoint::OnTriggerExit(engine::Collider& other)
{
    if (other.GetComponent<CrusherCreaturePlayer>())
        OnPlayerExit();
}

void TryShowArenaInterstitial(const std::string& placement)
{
    auto& ads = Service<AdsService>();
    if (!ads.IsCanShowInterstitial(placement))
        return;
    auto& screens = Service<ScreenService>();
    const auto showGameplay = [&screens] { screens.ShowPanelByType(UIPanelType::GAMEPLAY_PANEL, true); };
    ads.ShowInterstitial(placement, WarningPanelType::TimerPanel, engine::Bind(screens, showGameplay), false);
}

} // namespace game

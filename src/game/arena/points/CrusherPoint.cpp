#include "game/arena/points/CrusherPoint.h"

#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherCreaturePlayerController.h"
#include "game/arena/creature/CrusherPlayerService.h"
#include "game/common/Enums.h"
#include "game/creature/model/CreatureModel.h"
#include "game/creature/model/Node.h"
#include "game/services/ServicesHubBase.h"
#include "game/ui/screens/AdsService.h"
#include "game/ui/screens/ScreenService.h"

namespace game {

void CrusherPoint::OnUpdate()
{
    CrusherCreaturePlayer* player = nullptr;
    if (const auto* players = TryService<CrusherPlayerService>())
        player = players->Player();
    const bool isOn = player && player->IsActiveAndEnabled() && IsStandingOn(*player);
    if (isOn == _isPlayerOn)
        return;
    _isPlayerOn = isOn;
    if (isOn)
        OnPlayerEnter(*player);
    else
        OnPlayerExit();
}

bool CrusherPoint::IsStandingOn(CrusherCreaturePlayer& player) const
{
    const engine::Vector2 centre(Host().Position().x, Host().Position().z);
    const auto isOver = [&](engine::Vector3 point) {
        return engine::Distance(engine::Vector2(point.x, point.z), centre) < _radius;
    };
    // The object is where the head is steered to; the nodes are the body as it is drawn.
    if (isOver(player.Host().Position()))
        return true;
    CrusherCreaturePlayerController* controller = player.CreatureController();
    return controller &&
           std::ranges::any_of(controller->Model().Nodes(), [&](const Node& node) { return isOver(node.Position); });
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

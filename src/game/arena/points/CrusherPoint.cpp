/*
 * Polls the arena's player each frame and turns its position into single enter and exit calls for
 * the derived points. Contact is measured on the ground plane against the drawn body, not through
 * physics. The interstitial helper that points call on leaving lives here too.
 */
#include "game/arena/points/CrusherPoint.h"

#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherCreaturePlayerController.h"
#include "game/arena/creature/CrusherPlayerService.h"
#include "game/common/Enums.h"
#include "game/config/CreatureConfig.h"
#include "game/creature/model/CreatureModel.h"
#include "game/creature/model/Node.h"
#include "game/hub/ServicesHubBase.h"
#include "game/services/AdsService.h"
#include "game/services/screens/ScreenService.h"

namespace game {

void CrusherPoint::OnUpdate()
{
    CrusherCreaturePlayer* player = nullptr;
    if (const auto* players = TryService<CrusherPlayerService>())
        player = players->Player();
    // A player that is missing or disabled counts as off the point, so its disappearance also
    // leads to OnPlayerExit. That handler therefore can't rely on a living player.
    const bool isOn = player && player->IsActiveAndEnabled() && IsStandingOn(*player);
    if (isOn == _isPlayerOn)
        return;
    // Stored before the callbacks, so each change is told once. OnPlayerEnter can dereference the
    // player, since isOn implies that it exists.
    _isPlayerOn = isOn;
    if (isOn)
        OnPlayerEnter(*player);
    else
        OnPlayerExit();
}

bool CrusherPoint::IsStandingOn(CrusherCreaturePlayer& player) const
{
    const engine::Vector2 centre(Host().Position().x, Host().Position().z);
    const auto isOver = [&](engine::Vector3 point, float halfWidth) {
        return engine::Distance(engine::Vector2(point.x, point.z), centre) < _radius + halfWidth;
    };
    CrusherCreaturePlayerController* controller = player.CreatureController();
    if (!controller)
        return isOver(player.Host().Position(), 0);
    // A node is drawn as wide as the body there, so it covers the circle before its centre reaches it.
    const float radius = controller->GetCreatureConfig()->Body.Diameter / 2;
    // With a body diameter of 2, a node scale of 1.5 and an effect scale of 1, the half width is
    // 1.5; a circle of radius 3 is then touched from closer than 4.5.
    const NodeList& nodes = controller->Model().Nodes();
    const auto halfWidthOf = [&](const Node& node) { return radius * node.NodeScale.x * node.EffectNodeScale; };
    // The object is where the head is steered to; the nodes are the body as it is drawn.
    return isOver(player.Host().Position(), nodes.empty() ? 0 : halfWidthOf(nodes.front())) ||
           std::ranges::any_of(nodes, [&](const Node& node) { return isOver(node.Position, halfWidthOf(node)); });
}

void TryShowArenaInterstitial(const std::string& placement)
{
    auto& ads = Service<AdsService>();
    if (!ads.IsCanShowInterstitial(placement))
        return;
    auto& screens = Service<ScreenService>();
    // Runs later, from the ad service; it captures the service itself by reference, not a local
    // copy.
    const auto showGameplay = [&screens] { screens.ShowPanelByType(UIPanelType::GAMEPLAY_PANEL, PreviousPanel::Hide); };
    ads.ShowInterstitial(placement, WarningPanelType::TimerPanel, engine::Bind(screens, showGameplay),
                         PreviousPanel::Keep);
}

} // namespace game

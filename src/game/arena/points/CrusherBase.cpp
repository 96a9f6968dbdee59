/*
 * Listens to the entrance trigger while enabled and, when the player's creature crosses it heading
 * inwards, tries to show an interstitial. Whether one appears is left to the ad service, through
 * the helper shared with the other arena points.
 */
#include "game/arena/points/CrusherBase.h"

#include "engine/physics/Collider.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherCreaturePlayerController.h"
#include "game/arena/points/CrusherPoint.h"
#include "game/common/CollisionHandler.h"
#include "game/common/Constants.h"

namespace game {

CrusherBase::CrusherBase(CollisionHandler& returnToBaseInterTrigger)
    : _returnToBaseInterTrigger(returnToBaseInterTrigger)
{}

void CrusherBase::OnEnable()
{
    _subscriptions.Add(_returnToBaseInterTrigger->OnEnterTrigger.Subscribe(this, &CrusherBase::OnEnterTrigger_Handler));
}

void CrusherBase::OnDisable()
{
    _subscriptions.Clear();
}

void CrusherBase::OnEnterTrigger_Handler(engine::Collider& other) const
{
    const auto* player = other.GetComponent<CrusherCreaturePlayer>();
    if (!player)
        return;
    const engine::Vector3 heading = player->CreatureController()->Model().Direction();
    // Forward points outwards, so a negative product means coming in; a creature moving exactly
    // along the entrance, at 0, counts as well.
    if (engine::Dot(heading, _returnToBaseInterTrigger->Host().Forward()) <= 0)
        TryShowArenaInterstitial(Constants::Placements::Inter::META_BASE_COMEBACK);
}

} // namespace game

/*
 * Places a satellite beside the player, gives it a controller that knows its offset, and can
 * simplify its hat once the swarm is large.
 */
#include "game/arena/creature/CrusherCreatureSatellite.h"

#include "engine/render/CoarseMesh.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherCreatureSatelliteController.h"
#include "game/config/GameConfig.h"
#include "game/creature/view/HatMounter.h"

namespace game {

CrusherCreatureSatelliteController& CrusherCreatureSatellite::Init(CrusherCreaturePlayer& player,
                                                                   engine::Vector3 offset)
{
    // The position is set before Run, so that the controller and the body it initialises start
    // from the right place.
    Host().SetPosition(player.Host().Position() + offset);
    Host().SetLocalRotation({});
    const GameConfig& config = LoadGameConfig();
    Run(std::make_unique<CrusherCreatureSatelliteController>(player, offset, config.CrusherSatelliteCreatureConfig,
                                                             config.MovementConfig, config.CrusherMovementConfig,
                                                             Host(), *_wiring.followTransform, _wiring.creatureType));
    // Never null here, as Run has just stored the controller.
    return *CreatureController();
}

void CrusherCreatureSatellite::UseCoarseHat()
{
    // The exchange sets the flag and returns its old value, so only the first call goes on to the
    // hat. Later calls return at once, whether or not a mounter was found.
    if (std::exchange(_hasCoarseHat, true))
        return;
    if (HatMounter* mounter = Host().GetComponentInChildren<HatMounter>())
        engine::UseCoarseMeshes(mounter->Host());
}

CrusherCreatureSatelliteController* CrusherCreatureSatellite::CreatureController() const
{
    return static_cast<CrusherCreatureSatelliteController*>(Controller());
}

} // namespace game

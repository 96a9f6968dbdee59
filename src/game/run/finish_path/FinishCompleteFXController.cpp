/*
 * Moves the effect onto a given object, turns its side systems and restarts the main ones.
 */
#include "game/run/finish_path/FinishCompleteFXController.h"

#include "engine/particles/ParticleSystem.h"

namespace game {

void FinishCompleteFXController::ActivateOn(engine::GameObject& parent)
{
    const engine::Quaternion facing = engine::FromToRotation(engine::Vec::Forward, parent.Forward());
    // The local pose is kept, so the effect takes the same offset from whichever parent it is
    // given.
    Host().SetParent(&parent, engine::Keep::LocalPose);
    for (const engine::ParticleSystem* side : {_wiring.left, _wiring.right})
        side->Host().SetRotation(side->Host().Rotation() * facing);

    Host().SetActive(true);
    for (engine::ParticleSystem* system : {_wiring.mainLeft, _wiring.mainRight}) {
        system->Stop();
        system->Play();
    }
}

} // namespace game

/*
 * Builds a new spiral movement for each request, from the wired pipe and the creature's position.
 * The falling variant keeps that same movement and reads its Progress on each update, so the
 * pipe's tilt stays in step with the creature.
 */
#include "game/run/track/RotationElement.h"

#include "game/creature/movement/RotationMovement.h"

namespace game {

std::shared_ptr<ISnakeMovement> RotationElement::GetMovement(engine::Vector3 position)
{
    return CreateMovement(position);
}

std::shared_ptr<RotationMovement> RotationElement::CreateMovement(engine::Vector3 position) const
{
    return std::make_shared<RotationMovement>(position, *_wiring.mainPoint, *_wiring.exitPoint, _wiring.radius,
                                              _wiring.forwardSpeed, _wiring.rotationSpeed, _wiring.offset,
                                              Host().Position());
}

std::shared_ptr<ISnakeMovement> FallingRotationElement::GetMovement(engine::Vector3 position)
{
    _rotationMovement = CreateMovement(position);
    _targetRotation = engine::FromToRotation(Host().Up(), _endValue->Forward());
    // Captured once, because OnUpdate blends from it each time. Blending from the current rotation
    // would compound the turn.
    _startRotation = Host().Rotation();
    return _rotationMovement;
}

void FallingRotationElement::OnUpdate()
{
    if (_rotationMovement)
        Host().SetRotation(engine::Lerp(_startRotation, _targetRotation, _rotationMovement->Progress()));
}

} // namespace game

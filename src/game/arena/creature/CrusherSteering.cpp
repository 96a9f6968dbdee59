/*
 * Turns a drag into movement in two stages. The input handler turns the last heading toward the
 * drag at a limited rate and scales it by speed and frame time; the applier then moves the snake
 * to the nearest walkable point and brings the head along.
 */
#include "game/arena/creature/CrusherSteering.h"

#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "game/config/CrusherCreatureMovementConfig.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/services/IInputService.h"

namespace game {

using engine::NavMesh;
using engine::Time;
using engine::Vector3;

std::optional<Vector3> GetClosestValidPoint(Vector3 target)
{
    // Areas are looked up once. Each index becomes one bit, so indices 0 and 3 would give 1 | 8 =
    // 9.
    static const int areas = 1 << NavMesh::GetAreaFromName("Walkable") | 1 << NavMesh::GetAreaFromName("BaseZone");
    std::optional<Vector3> point = NavMesh::SamplePosition(target, 1, areas);
    if (point)
        point->y = target.y;
    return point;
}

Vector3 TurnHeading(Vector3 direction, Vector3 target, float degreesPerSecond)
{
    const float angle = engine::Angle(direction, target);
    // The share of the remaining angle to cover in this frame: at 180 degrees a second, 0.02 s
    // allows 3.6 degrees, which is 0.1 of a 36 degree turn. An angle of zero would divide by zero,
    // so the target is taken as it is.
    const Vector3 heading =
        angle > 0 ? engine::Slerp(direction, target, Time::DeltaTime() * degreesPerSecond / angle) : target;
    return engine::Normalize(Vector3(heading.x, 0, heading.z));
}

float GetCrusherSpeed(const CrusherCreatureMovementConfig& config)
{
    const float speed = CrusherUpgradesConfig::CurrentSpeed() * config.CrusherSpeedMultiplier;
    return CrusherUpgradesConfig::IsOverweight() ? speed * config.OverWeightSpeedMultiplier : speed;
}

CrusherPlayerInputHandler::CrusherPlayerInputHandler(IInputService& inputService,
                                                     std::shared_ptr<const CrusherCreatureMovementConfig> config)
    : _inputService(inputService), _movementConfig(std::move(config))
{}

bool CrusherPlayerInputHandler::HandleInput(Vector3 direction, Vector3& movement)
{
    // Cleared first, so a caller that gets false has no step left over.
    movement = engine::Vec::Zero;
    const Vector3 drag = _isActive ? _inputService->InputVector() : engine::Vec::Zero;
    if (engine::Approximately(drag, engine::Vec::Zero))
        return false;

    const CrusherCreatureMovementConfig& config = *_movementConfig;
    const float dragShare = std::min(engine::Length(drag) / config.CrusherMaxScreenDist, 1.0f);
    const float speed = std::max(GetCrusherSpeed(config), dragShare);
    movement = TurnHeading(direction, engine::Normalize(drag), config.CrusherRotateSpeed) * Time::DeltaTime() * speed;
    return true;
}

void CrusherForwardMovementApplier::ApplyMovement(Vector3 movement)
{
    // With no valid point in reach the step is dropped, and both root and head stay where they
    // are.
    if (const std::optional<Vector3> point = GetClosestValidPoint(_snake->Position() + movement)) {
        _snake->SetPosition(*point);
        MoveHeadToRoot();
    }
}

} // namespace game

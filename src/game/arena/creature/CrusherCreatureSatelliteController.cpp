/*
 * Steers a satellite towards a moving point near the player's head. While the player is moving,
 * Update advances the satellite's clock, MovedPoint turns that into a swaying offset, and
 * HandleInput turns the offset into a step, which Move carries out. When the player stops or is
 * gone, the satellite stops too, but its model is still simulated.
 */
#include "game/arena/creature/CrusherCreatureSatelliteController.h"

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherCreaturePlayerController.h"
#include "game/config/CrusherCreatureMovementConfig.h"

namespace game {

using engine::Time;
using engine::Vector3;

CrusherCreatureSatelliteController::CrusherCreatureSatelliteController(
    CrusherCreaturePlayer& player, Vector3 offset, std::shared_ptr<CreatureConfig> creatureConfig,
    std::shared_ptr<CreatureMovementConfig> movementConfig,
    std::shared_ptr<const CrusherCreatureMovementConfig> crusherMovementConfig, engine::GameObject& snake,
    engine::GameObject& follow, CreatureType creatureType)
    : CrusherCreatureControllerBase(creatureType, std::move(movementConfig), std::move(creatureConfig), snake, follow),
      _player(player), _crusherMovementConfig(std::move(crusherMovementConfig)), _offset(offset)
{}

std::unique_ptr<IMovementApplier> CrusherCreatureSatelliteController::GetMovementApplier()
{
    return std::make_unique<SatelliteForwardMovementApplier>(*_followTransform, *_creature, _model);
}

void CrusherCreatureSatelliteController::InitStartMove(float& deltaStartTime)
{
    const CrusherCreatureMovementConfig& config = *_crusherMovementConfig;
    // Random values keep the satellites from swaying in unison. The period must be above zero,
    // because MovedPoint divides by it.
    _period = engine::Random().Range(config.MinMovePeriod, config.MaxMovePeriod);
    _amplitude = engine::Random().Range(config.MinMoveDistance, config.MaxMoveDistance);
    // Added to the caller's running value, so satellites that share it start one after another.
    deltaStartTime += engine::Random().Range(config.MinDeltaStartTime, config.MaxDeltaStartTime);
}

void CrusherCreatureSatelliteController::Update()
{
    bool isRunning = false;
    if (_player && _player->CreatureController()->IsMoving()) {
        // The clock stands still while the player does, so the sway resumes where it left off and
        // does not jump.
        _time += Time::DeltaTime();
        const Vector3 movement = HandleInput(_player->CreatureController()->View().HeadTransform());
        // A step that is too short or not finite is dropped before Move, which would otherwise
        // make its direction the new heading.
        isRunning = engine::IsFinite(movement) &&
                    engine::Length(movement) > _crusherMovementConfig->MinMovementDistanceForSatellite;
        if (isRunning)
            Move(movement);
    }
    _model.Simulate(Time::DeltaTime(), isRunning);
    FollowModel(_model.GetCrusherUpVector(), isRunning);
}

Vector3 CrusherCreatureSatelliteController::MovedPoint() const
{
    const float phase = _time * 2 * engine::PI / _period;
    // The sway is a line from side to side, or a circle with MoveRound. With a period of 2 and an
    // amplitude of 0.5, a time of 0.5 gives a phase of half pi, and so a sway of 0.5 along x.
    const Vector3 sway(std::sin(phase), 0, _crusherMovementConfig->MoveRound ? std::cos(phase) : 0);
    return sway * _amplitude + _offset * _followDistanceMultiplier;
}

Vector3 CrusherCreatureSatelliteController::HandleInput(const engine::GameObject& playerHead) const
{
    // The head's rotation carries the offset into world axes, so the formation turns with the
    // player.
    const std::optional<Vector3> target =
        GetClosestValidPoint(playerHead.Position() + playerHead.Rotation() * MovedPoint());
    if (!target)
        return engine::Vec::Zero;

    const CrusherCreatureMovementConfig& config = *_crusherMovementConfig;
    const Vector3 toTarget = *target - _creature->Position();
    const float distance = engine::Length(toTarget);
    // The satellite slows as it nears its place: if full speed starts at a distance of 4, then at
    // 1 it moves at a quarter of it.
    const float speed = GetCrusherSpeed(config) * config.SatelliteSpeedMultiplier *
                        std::min(distance / config.DistanceForMaxSpeedForSatellite, 1.0f);
    const Vector3 heading = TurnHeading(_lastDirection, engine::Normalize(toTarget), config.SatelliteRotateSpeed);
    // The step follows the turned heading, not the straight line to the target, and is never
    // longer than the distance left. At speed 5 and a frame of 0.02 seconds it is 0.1, or 0.05 if
    // only that much remains.
    return heading * std::min(speed * Time::DeltaTime(), distance);
}

} // namespace game

#pragma once

#include "game/arena/creature/CrusherCreatureControllerBase.h"

namespace game {

class CrusherCreaturePlayer;
struct CrusherCreatureMovementConfig;

/// Steers a satellite toward a point that sways about its place behind the player's head, while the player moves.
class CrusherCreatureSatelliteController final : public CrusherCreatureControllerBase {
public:
    CrusherCreatureSatelliteController(CrusherCreaturePlayer& player, engine::Vector3 offset,
                                       std::shared_ptr<CreatureConfig> creatureConfig,
                                       std::shared_ptr<CreatureMovementConfig> movementConfig,
                                       std::shared_ptr<const CrusherCreatureMovementConfig> crusherMovementConfig,
                                       engine::GameObject& snake, engine::GameObject& follow,
                                       CreatureType creatureType);

    /// Draws its sway. `deltaStartTime` runs on from one satellite to the next.
    void InitStartMove(float& deltaStartTime);
    void Update() override;
    void SetInputActive(bool /*isActive*/) override {}

    /// Scales its place in the formation.
    void SetFollowDistanceMultiplier(float multiplier) { _followDistanceMultiplier = multiplier; }

private:
    std::unique_ptr<IMovementApplier> GetMovementApplier() override;
    /// Its target in the axes of the player's head.
    engine::Vector3 MovedPoint() const;
    /// The step toward its target; zero when that is off the ground.
    engine::Vector3 HandleInput(const engine::GameObject& playerHead) const;

    engine::Ref<CrusherCreaturePlayer> _player;
    std::shared_ptr<const CrusherCreatureMovementConfig> _crusherMovementConfig;
    engine::Vector3 _offset;
    float _followDistanceMultiplier = 1;
    float _period = 1; ///< Of the sway, in seconds.
    float _amplitude = 0;
    float _time = 0; ///< The sway's clock, which runs only while the player moves.
};

} // namespace game

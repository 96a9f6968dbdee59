#pragma once

// From the player's drag to a step on the navigation mesh.

#include "engine/core/Object.h"
#include "game/creature/model/MovementAppliers.h"

#include <memory>
#include <optional>

namespace game {

class IInputService;
struct CrusherCreatureMovementConfig;

/// The nearest point within a unit of `target` that a creature may stand on, at the target's height.
std::optional<engine::Vector3> GetClosestValidPoint(engine::Vector3 target);
/// `direction` turned toward `target` by at most one step of `degreesPerSecond`, flat and of unit length.
engine::Vector3 TurnHeading(engine::Vector3 direction, engine::Vector3 target, float degreesPerSecond);
/// The player's speed in units a second, by its upgrade and its load.
float GetCrusherSpeed(const CrusherCreatureMovementConfig& config);

class ICrusherSnakeInputHandler {
public:
    virtual ~ICrusherSnakeInputHandler() = default;
    /// Writes this step's movement, from the last heading `direction`, and returns whether there is input.
    virtual bool HandleInput(engine::Vector3 direction, engine::Vector3& movement) = 0;
    virtual void SetActive(bool isActive) = 0;
};

/// Turns toward the drag at a bounded rate.
class CrusherPlayerInputHandler final : public ICrusherSnakeInputHandler {
public:
    CrusherPlayerInputHandler(IInputService& inputService, std::shared_ptr<const CrusherCreatureMovementConfig> config);

    bool HandleInput(engine::Vector3 direction, engine::Vector3& movement) override;
    void SetActive(bool isActive) override { _isActive = isActive; }

private:
    engine::Ref<IInputService> _inputService;
    std::shared_ptr<const CrusherCreatureMovementConfig> _movementConfig;
    bool _isActive = true;
};

/// Keeps each step on the navigation mesh, so that the creature slides along walls and shores.
class CrusherForwardMovementApplier final : public HeadLedMovementApplier {
public:
    using HeadLedMovementApplier::HeadLedMovementApplier;
    void ApplyMovement(engine::Vector3 movement) override;
};

} // namespace game

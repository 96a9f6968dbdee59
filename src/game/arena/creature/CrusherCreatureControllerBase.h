#pragma once

#include "game/creature/CreatureControllerCore.h"

namespace game {

class CrusherCreatureTriggers;
class StickmanEnemy;
enum class CreatureType;

/// Runs one creature of the arena. It remembers its heading, takes no step without a reason, and eats stickmen into
/// bones; gates and obstacles only make their effects.
class CrusherCreatureControllerBase : public CreatureControllerCore {
public:
    /// The creature starts at its default level plus the running mode's length upgrades.
    void Init() override;
    CrusherCreatureTriggers& Triggers() const;

    /// Whether the stickman is still there to be eaten, and there is room for its bones.
    static bool CanPerformEating(const StickmanEnemy* enemy);

protected:
    CrusherCreatureControllerBase(CreatureType type, std::shared_ptr<CreatureMovementConfig> movementConfig,
                                  std::shared_ptr<CreatureConfig> creatureConfig, engine::GameObject& snake,
                                  engine::GameObject& followTransform);

    /// Takes a step, whose direction becomes the heading.
    void Move(engine::Vector3 movement);
    void SnakeDied() override;

    engine::Vector3 _lastDirection = engine::Vec::Forward;

private:
    void OnCollisionEnterTriggerHandler(engine::Collider& other) override;
    void OnDetectObstacle_Handler(engine::Vector3 direction, engine::Vector3 closestPoint) override;
    void HandleTrigger(engine::Collider& other);
    void HandleStickman(engine::Collider& other);

    CreatureType _type;
};

} // namespace game

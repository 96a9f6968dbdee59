/*
 * Joins the shared arena controller to touch input. The input service tells whether a finger is
 * held, which satellites also ask through IsMoving, while the input handler turns the touch into
 * steps for Update.
 */
#pragma once

#include "game/arena/creature/CrusherCreatureControllerBase.h"
#include "game/arena/creature/CrusherSteering.h"

namespace game {

/// The arena creature that the finger steers.
class CrusherCreaturePlayerController final : public CrusherCreatureControllerBase {
public:
    CrusherCreaturePlayerController(std::shared_ptr<CreatureConfig> creatureConfig,
                                    std::shared_ptr<CreatureMovementConfig> movementConfig,
                                    std::shared_ptr<const CrusherCreatureMovementConfig> crusherMovementConfig,
                                    engine::GameObject& snake, engine::GameObject& follow, CreatureType creatureType);

    void Update() override;
    // Reaches only the handler; IsMoving asks the service itself.
    void SetInputActive(bool isActive) override { _inputHandler.SetActive(isActive); }

    /// Whether a finger is held.
    bool IsMoving() const;

private:
    std::unique_ptr<IMovementApplier> GetMovementApplier() override;
    void SubscribeToEvents() override;
    void OnCrusherUpgraded_Handler();

    // Must stay above the handler, which is constructed from it: members are initialised in the
    // order of declaration.
    engine::Ref<IInputService> _inputService;
    CrusherPlayerInputHandler _inputHandler;
};

} // namespace game

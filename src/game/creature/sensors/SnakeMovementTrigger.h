#pragma once

#include "engine/core/Event.h"
#include "engine/scene/LayerMask.h"
#include "game/creature/sensors/ISnakeTrigger.h"

namespace game {

class ISnakeMovement;

/// Meets the elements of a track that take a creature over, each once, and offers their movement.
class SnakeMovementTrigger : public ISnakeTrigger {
public:
    struct Wiring {
        engine::LayerMask layerMask;
        float detectionDistance = 1; ///< The depth of the box, whose centre is one unit ahead.
    };
    explicit SnakeMovementTrigger(Wiring wiring) : _wiring(wiring) {}

    engine::Event<std::shared_ptr<ISnakeMovement>> OnTriggered;

protected:
    /// `element` is the nearest object in the box, and was not used before. Returns whether it is used up now.
    virtual bool Meet(engine::GameObject& element) = 0;

private:
    void OnUpdate() override;

    Wiring _wiring;
    std::vector<std::int64_t> _usedTriggers;
};

/// For path elements.
class SnakePathTrigger final : public SnakeMovementTrigger {
public:
    using SnakeMovementTrigger::SnakeMovementTrigger;

private:
    bool Meet(engine::GameObject& element) override;
};

/// For pipes and rotating bodies.
class SnakeRotationTrigger final : public SnakeMovementTrigger {
public:
    using SnakeMovementTrigger::SnakeMovementTrigger;

private:
    bool Meet(engine::GameObject& element) override;
};

} // namespace game

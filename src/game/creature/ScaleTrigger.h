#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "game/creature/CreatureLevel.h"

namespace game {

class CreatureLevel;

ENGINE_ENUM(TriggerType, None, Add, Subtract, Multiply, Divide);

/// The arithmetic of levels: what a gate does to a creature, and what an eaten creature gives to its eater.
class ScaleTrigger : public engine::Component {
public:
    struct Wiring {
        int level = 0; ///< The operand.
        TriggerType type = TriggerType::None;
        bool isGateTrigger = false;
    };
    explicit ScaleTrigger(Wiring wiring) : _wiring(wiring), _level(wiring.level) {}

    /// The operand, or a creature's own level; after Init, the change.
    int LevelToAdd() const { return _level; }
    TriggerType Type() const { return _wiring.type; }
    bool IsNegateGates() const { return Type() == TriggerType::Subtract || Type() == TriggerType::Divide; }
    void RefreshLevel(int level) { _level = level; }

    /// Works out the change for that creature. Throws std::out_of_range for the type None.
    void Init(CreatureLevel& level);
    /// Changes the level at once and the length gradually, or with the next bulge when queued.
    void Execute(LengthChange change);

private:
    Wiring _wiring;
    int _level;
    engine::Ref<CreatureLevel> _creatureLevel;
};

} // namespace game

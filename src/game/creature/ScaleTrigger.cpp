/*
 * Turns an operand and an arithmetic type into a change of level. Init must come before Execute,
 * which applies the stored change to the level that Init remembered.
 */
#include "game/creature/ScaleTrigger.h"

#include "game/creature/CreatureLevel.h"

namespace game {

namespace {

std::int64_t NewLevel(TriggerType type, std::int64_t current, std::int64_t operand)
{
    switch (type) {
    case TriggerType::Add: return current + operand;
    case TriggerType::Subtract: return current - operand;
    case TriggerType::Multiply: return current * operand;
    // Division drops the remainder, so 7 / 2 is 3, and dividing by 0 gives level 0.
    case TriggerType::Divide: return operand == 0 ? 0 : current / operand;
    case TriggerType::None: break;
    }
    throw std::out_of_range("A scale trigger needs a type");
}

} // namespace

void ScaleTrigger::Init(CreatureLevel& level)
{
    const int current = level.CurrentSnakeLevel();
    std::int64_t next = NewLevel(_wiring.type, current, _level);
    // A bad gate kills only a creature that is already at level 1.
    if (_wiring.isGateTrigger && IsNegateGates())
        next = current == 1 ? 0 : std::max<std::int64_t>(next, 1);

    _creatureLevel = level;
    // The change replaces the operand: a gate that subtracts 5 from level 3 stores -2.
    _level = engine::ToInt(double(next - current));
}

void ScaleTrigger::Execute(LengthChange change)
{
    change.isDelayed = true;
    _creatureLevel->ChangeSnakeLevel(_level, change);
}

} // namespace game

/*
 * Switches states by exact dynamic type, letting the current one exit before the next is looked
 * up.
 */
#include "game/common/StateMachine.h"

#include "engine/core/TypeName.h"

namespace game {

IExitableState& StateMachine::ChangeState(const std::type_info& type)
{
    if (_currentState)
        _currentState->Exit();
    // Set before the caller runs Enter, so an Enter that switches again exits this state first.
    _currentState = &GetState(type);
    return *_currentState;
}

IExitableState& StateMachine::GetState(const std::type_info& type) const
{
    for (const auto& owned : _states)
        if (IExitableState& state = *owned; typeid(state) == type)
            return state;
    throw std::out_of_range("There is no state " + engine::TypeName(type));
}

} // namespace game

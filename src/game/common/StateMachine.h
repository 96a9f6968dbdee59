#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace game {

class IExitableState {
public:
    virtual ~IExitableState() = default;
    virtual void Exit() {}
};

class IState : public IExitableState {
public:
    virtual void Enter() = 0;
};

template<class TPayload>
class IParametricState : public IExitableState {
public:
    virtual void Enter(TPayload payload) = 0;
};

/// The payload of both modes' result states, which is whether the level was won.
inline constexpr bool LEVEL_WON = true;
inline constexpr bool LEVEL_LOST = false;

class IStateMachine {
public:
    virtual ~IStateMachine() = default;

    /// Exits the current state, even when it is the same one, and enters TState, with a payload if it takes one.
    /// Throws when the machine has no such state. An Enter may itself enter the next state.
    template<class TState, class... TPayload>
    void EnterState(TPayload... payload)
    {
        static_cast<TState&>(ChangeState(typeid(TState))).Enter(payload...);
    }

protected:
    virtual IExitableState& ChangeState(const std::type_info& type) = 0;
};

/// Owns one state of each type, and switches between them.
class StateMachine : public engine::Object, public IStateMachine {
public:
    template<class TState, class... Args>
    void AddState(Args&&... args)
    {
        _states.push_back(std::make_unique<TState>(std::forward<Args>(args)...));
    }

    template<class TState>
    bool IsIn() const
    {
        return dynamic_cast<const TState*>(_currentState) != nullptr;
    }

private:
    IExitableState& ChangeState(const std::type_info& type) override;
    IExitableState& GetState(const std::type_info& type) const;

    std::vector<std::unique_ptr<IExitableState>> _states;
    IExitableState* _currentState = nullptr;
};

} // namespace game

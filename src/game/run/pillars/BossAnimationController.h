#pragma once

#include "engine/scene/Component.h"
#include "game/config/BossStateType.h"

namespace engine {
class Animator;
}

namespace game {

/// Plays the boss's states on its object's animator. Until the first one is set, it changes between the three idles.
class BossAnimationController : public engine::Component {
public:
    /// Ends the idling for good.
    void SetState(BossStateType state);

    /// The animator's trigger. Throws std::out_of_range for a value that is no state.
    static std::string_view GetAnimationByState(BossStateType stateType);
    static std::string_view PickRandomAnimation(std::span<const std::string_view> idleAnimations,
                                                std::string_view previousAnimation);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override { _idleRoutine.Stop(); }

    void Fire(std::string_view trigger);
    engine::Routine IdleRoutine();

    engine::Ref<engine::Animator> _animator;
    engine::RoutineHandle _idleRoutine;
};

} // namespace game

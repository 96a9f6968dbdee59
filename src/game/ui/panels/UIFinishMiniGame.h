#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace game {

class InputHandler;
class MultiplyMiniGame;

/// The multiplier game before the boss: a tap, or after a while the worst slot, adds levels to the creature. It runs
/// while its object is active.
class UIFinishMiniGame final : public engine::Component {
public:
    struct Wiring {
        engine::Ref<MultiplyMiniGame> multiplyMiniGame;
        engine::Ref<InputHandler> inputHandler;
    };
    explicit UIFinishMiniGame(Wiring wiring) : _wiring(wiring) {}

    /// Call before activating the object.
    void Initialize(engine::Action onCompleteCallback);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Finish();

    Wiring _wiring;
    engine::Action _onComplete;
    engine::Tween _disposeDelay;
    engine::Subscriptions _subscriptions;
};

} // namespace game

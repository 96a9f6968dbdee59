#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace game {

class CollisionHandler;

/// A zone of a level that names a camera as the player enters it, and another as the player leaves.
class SwitchCameraTrigger : public engine::Component {
public:
    struct Wiring {
        engine::Ref<CollisionHandler> collisionHandler;
        int onEnterCameraIndex = 0;
        int onExitCameraIndex = 0;
        engine::LayerMask layerMask;
    };
    explicit SwitchCameraTrigger(Wiring wiring) : _wiring(std::move(wiring)) {}

    engine::Event<int> OnEnter;
    engine::Event<int> OnExit;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool IsPlayer(const engine::Collider& other) const;

    Wiring _wiring;
    engine::Subscriptions _subscriptions;
};

} // namespace game

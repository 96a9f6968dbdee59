/*
 * Declares a component that ties a collider's enabled state to the camera's view.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace game {

/// Keeps a collider off while its object is off screen.
class InteractionsEnabler : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::Collider> collider;
    };
    explicit InteractionsEnabler(Wiring wiring) : _wiring(wiring) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Refresh();
    // Tests one point, not the collider's extent.
    bool IsInView() const;

    Wiring _wiring;
    // If there is none, Refresh leaves the collider on.
    engine::Ref<engine::Camera> _camera;
    // The state last given to the collider.
    bool _isActive = true;
    engine::Subscriptions _subscriptions;
};

} // namespace game

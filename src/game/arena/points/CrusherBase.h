#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class CollisionHandler;

/// Watches the base's entrance: a creature that comes home may be shown an interstitial.
class CrusherBase : public engine::Component {
public:
    /// The trigger's forward axis points out of the base.
    explicit CrusherBase(CollisionHandler& returnToBaseInterTrigger);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterTrigger_Handler(engine::Collider& other) const;

    engine::Ref<CollisionHandler> _returnToBaseInterTrigger;
    engine::Subscriptions _subscriptions;
};

} // namespace game

/*
 * Declares a scale pulse of two steps, each with its own end scale, duration and curve.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/tween/Tween.h"

namespace game {

class CollisionHandler;

/// Pulses an object's scale when something enters a trigger.
class ScalerTween : public engine::Component {
public:
    struct ScaleTweenSettings {
        // An absolute scale, not a factor: the default shrinks an object of scale 2 to 1.
        engine::Vector3 EndScale = engine::Vec::One;
        float Duration = 0.1f;
        engine::Curve Ease = engine::Curve::Smooth({{0, 0}, {1, 1}});
    };
    struct Wiring {
        engine::Ref<engine::GameObject> transformToScale;
        ScaleTweenSettings inScaleSettings;
        // Its EndScale is where the object rests afterwards. To return to the original size it
        // must equal that size, as _startScale only sets where a pulse begins.
        ScaleTweenSettings outScaleSettings;
        bool shouldScaleOnTrigger = true;
        engine::Ref<CollisionHandler> collisionHandler;
        engine::LayerMask layerMask;
    };
    explicit ScalerTween(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnEnterTrigger_Handler(engine::Collider& other);
    void Pulse();

    Wiring _wiring;
    engine::Vector3 _startScale = engine::Vec::One;
    engine::Sequence _sequence;
    engine::Subscriptions _subscriptions;
};

} // namespace game

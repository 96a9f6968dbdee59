/*
 * Declares the leg model and the scene parts it drives. Its owner initializes it, then feeds it
 * position, direction and scale, while trigger events from the collision part switch slipping by
 * themselves between OnEnable and OnDisable.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/math/Curve.h"
#include "engine/scene/Component.h"

namespace game {

class CollisionHandler;
class ICoroutineRunnerService;
class LimbAnimationController;
class SmoothRotation;
struct CreatureConfig;
// A scoped enum has a known underlying type, so this declaration is enough to pass it by value.
enum class ScaleChange;

/// The model of a pair of legs: it stands on a node, turns with it, grows with the body, walks and slips.
class Limb : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> limbRoot;
        engine::Ref<SmoothRotation> smoothRotation;
        engine::Ref<CollisionHandler> collision;
        // May be empty: its uses are guarded, unlike those of the root, the rotation and the
        // collision part.
        engine::Ref<LimbAnimationController> animator;
        // Shapes the eased scaling; the default is a straight line.
        engine::Curve scaleCurve = engine::Curve::Linear({{0, 0}, {1, 1}});
    };
    explicit Limb(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(std::shared_ptr<const CreatureConfig> config);
    /// Stops its scaling and its animation.
    void Dispose();

    void UpdatePosition(engine::Vector3 position, bool isMoving);
    void UpdateDirection(engine::Vector3 direction, engine::Vector3 upVector);
    void RefreshScale(float multiplier, ScaleChange change);
    void SetHardLookDirection(bool isHardLook);
    void PlaySlipping(bool isActive);
    void Regenerate();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnterTrigger_Handler(engine::Collider& other);
    void OnExitTrigger_Handler(engine::Collider& other);

    Wiring _wiring;
    engine::Ref<ICoroutineRunnerService> _coroutineRunner;
    // Kept so that a new scaling, Regenerate or Dispose can stop the one before it.
    engine::RoutineHandle _scaleLimbCoroutine;
    // The clamped target of the latest RefreshScale, not the size shown at the moment.
    engine::Vector3 _lastScale = engine::Vec::One;
    std::shared_ptr<const CreatureConfig> _config;
    engine::Subscriptions _subscriptions;
};

} // namespace game

#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class Text;
} // namespace engine

namespace game {

class CollisionHandler;

/// What a collapsed building leaves behind. The creature opens it by touch, for arena coins that an ad can double.
class CrusherRewardChest : public engine::Component {
public:
    struct Wiring {
        engine::Ref<CollisionHandler> collisionHandler;
        engine::Ref<engine::Text> gemsAmount;
        engine::Ref<engine::GameObject> tutorialArrow; ///< Shown in the first arena,
        engine::Ref<engine::GameObject> blob;          ///< and this hint in the others.
        engine::Ref<engine::Animator> animator;
        float delayScale = 1;   ///< Seconds that it stands open,
        float scaleTime = 0.3f; ///< and that it takes to shrink away.
    };
    explicit CrusherRewardChest(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(int reward);
    /// The container index of the building that left it, whose stored chest goes once the reward is paid.
    void SetBuilding(int building) { _building = building; }
    bool IsOpened() const { return _isOpened; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void ShowHint() const;
    void OnTrigger_Handler(engine::Collider& other);
    engine::Routine Vanish();

    Wiring _wiring;
    int _reward = 0;
    int _building = -1;
    bool _shouldShowArrow = false;
    bool _isOpened = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game

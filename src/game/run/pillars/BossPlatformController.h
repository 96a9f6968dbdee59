#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/config/BossStateType.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class BossAnimationController;
class BossStatesController;
class CollisionHandler;
class FinishPath;
class MoneyParticles;

/// The platform at the end of the pillars run. It holds what the boss run needs, and pays the reward once the boss is
/// squeezed.
class BossPlatformController : public engine::Component {
public:
    struct Wiring {
        engine::Ref<CollisionHandler> bossTrigger;
        engine::Ref<FinishPath> bossFinishPath;
        engine::Ref<BossAnimationController> bossAnimator;
        engine::Ref<engine::VirtualCamera> camera; ///< On an inactive object.
        engine::Ref<CollisionHandler> bossAngryTrigger;
        engine::Ref<MoneyParticles> moneyParticles;
        engine::Ref<BossStatesController> bossStatesController;
        float openMouthDelay = 0.3f; ///< Seconds from SqueezedIdle to the reward.
    };
    explicit BossPlatformController(Wiring wiring) : _wiring(wiring) {}

    CollisionHandler& BossTrigger() const { return *_wiring.bossTrigger; }
    FinishPath& BossFinishPath() const { return *_wiring.bossFinishPath; }
    BossAnimationController& BossAnimator() const { return *_wiring.bossAnimator; }
    engine::VirtualCamera& EndCamera() const { return *_wiring.camera; }
    CollisionHandler& BossAngryTrigger() const { return *_wiring.bossAngryTrigger; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnBossStateChanged_Handler(BossStateType state);
    engine::Routine PayReward();

    Wiring _wiring;
    engine::RoutineHandle _rewardRoutine;
    engine::Subscriptions _subscriptions;
};

} // namespace game

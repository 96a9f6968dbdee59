#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class CreaturePlayerController;
class FinishCamerasController;
class FinishPath;
class ICreatureController;
class SnakeLevelPlaneController;

/// The player's creature on a running level. It steps the installed controller: first the one steered by touch, then
/// those of the level's finish.
class CreaturePlayer : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> followTransform;
    };
    explicit CreaturePlayer(Wiring wiring);
    ~CreaturePlayer() override;

    engine::Event<> OnBossPreparationComplete;
    engine::Event<> OnPlayerDied;
    engine::Event<int> OnLevelChanged;

    /// The player, when `collider` is the one on its root.
    static CreaturePlayer* Of(const engine::Collider& collider);

    /// Called once, right after the creature is created.
    void Init();

    /// The controller steered by touch; null from the moment a finish takes over.
    CreaturePlayerController* CreatureController() const;
    /// That same controller at any time after Init, as the owner of the level and the nodes.
    CreaturePlayerController* Body() const;
    /// The installed controller, or null when it is not a T.
    template<class T>
    T* TryGetCurrentSnakeController() const
    {
        return dynamic_cast<T*>(_creatureControllerBase);
    }

    void SetFinishState(FinishPath& path, FinishCamerasController& camerasController,
                        std::function<void(bool hasChest)> completeCallback,
                        std::function<void(int)> finishMultiplierCallback, engine::Action onLastPlatformCallback);
    void SetPillarsFinishState(std::function<void(bool isFullyCompleted)> onFinishCompleted,
                               engine::Action onObstacleCollided);
    /// Takes over from the pillars run only.
    void SetBossFinishState(FinishPath& path, std::function<void(bool)> onBossDefeatedCallback,
                            FinishCamerasController& camerasController);

private:
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void Install(std::unique_ptr<ICreatureController> controller);
    void ApplyShopItems(CreaturePlayerController& controller);
    CreaturePlayerController& ReleaseRunningController();
    void CreatureDiedHandler();
    void CreatureLevelChangedHandler(int level);

    Wiring _wiring;
    /// Every controller so far: each works on the nodes, view, level and limbs of those before it.
    std::vector<std::unique_ptr<ICreatureController>> _controllers;
    ICreatureController* _creatureControllerBase = nullptr; ///< The last of them.
    // What the player relays of its controllers: the running one's deaths, and the level of the one that runs.
    engine::Subscriptions _deathRelay;
    engine::Subscriptions _levelRelay;
    engine::Ref<SnakeLevelPlaneController> _levelPlane;
};

} // namespace game

#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class CollisionHandler;
class LevelFinishControllerBase;
class VibrationService;
struct StyleConfig;

/// The root of a running level. It owns the follow camera, and turns a fall into a loss and its finish's end into a
/// win.
class LevelController : public engine::Component {
public:
    struct Wiring {
        engine::Ref<CollisionHandler> deathTrigger;
        engine::Ref<LevelFinishControllerBase> finishController;
        engine::Ref<engine::VirtualCamera> levelCamera;
        engine::Ref<engine::GameObject> playerRoot;
        bool isTutorialLevel = false;
    };
    explicit LevelController(Wiring wiring) : _wiring(std::move(wiring)) {}

    engine::Event<> OnPlayerDied;
    engine::Event<> OnPlayerWon;

    /// The parent and spawn point of the player's creature.
    engine::GameObject& PlayerRoot() const { return *_wiring.playerRoot; }
    engine::VirtualCamera& LevelCamera() const { return *_wiring.levelCamera; }
    LevelFinishControllerBase& FinishController() const { return *_wiring.finishController; }
    /// The finish line.
    engine::GameObject& FinishTrigger() const;
    /// The reward multiplier that the finish reached.
    int Multiplier() const;
    bool IsTutorialLevel() const { return _wiring.isTutorialLevel; }

    void ApplyStyle(const StyleConfig& styleConfig);
    void SetCameraToPlayer(engine::GameObject& player);

    // For authoring.
    void GenerateFinish();
    void TriggerLevelFinished() { OnPlayerWon.Raise(); }

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void OnDeathTriggerEnterTriggerHandler(engine::Collider& other);
    void OnPlayerFinished_Handler();
    void OnCameraChanged_Handler(engine::VirtualCamera& newCamera);

    Wiring _wiring;
    engine::Ref<VibrationService> _vibrationService;
    engine::Ref<engine::GameObject> _playerTarget;
    engine::Subscriptions _subscriptions;
};

} // namespace game

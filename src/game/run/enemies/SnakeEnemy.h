#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/creature/sensors/IEnemySnake.h"
#include "game/creature/sensors/IObstacle.h"

namespace game {

class CreatureEnemyController;
class EnemiesService;
class SnakeAppearance;
class SnakeLevelPlaneController;
struct CreatureConfig;
struct CreatureMovementConfig;
struct EnemiesConfig;

/// An enemy creature that follows a path along the track. Above the player's level it is an obstacle, otherwise a meal.
class SnakeEnemy : public engine::Component, public IObstacle, public IEnemySnake {
public:
    struct Wiring {
        int snakeLevel = 1;
        bool shouldSyncLevelWithPlayerUpgrades = false;
        float snakeSpeed = 3;
        engine::Ref<SnakeLevelPlaneController> levelPlane;
        float widthForFirstLevel = 0.6f;
        float lengthForFirstLevel = 3;
        bool shouldAlwaysPushFromMe = false;
        engine::Vector3 pushDirection;
    };
    explicit SnakeEnemy(Wiring wiring);
    ~SnakeEnemy() override;

    bool IsTooBig() const override { return _isTooBig; }
    bool CanPushFromMe() const override { return _isTooBig; }
    CreatureEnemyController& Controller() const override { return *_controller; }
    /// The authored level, with the player's length upgrades when it follows them.
    int GetSnakeLevel() const;

    /// Compares the levels, and takes on the matching look.
    void Refresh(int playerLevel);
    /// Grows an enemy that follows the player's length upgrades.
    void ChangeSnakeLevel(int amount);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void CopyConfigs();
    void OnCreatureDiedHandler() { DestroyComponent(); }

    Wiring _wiring;
    engine::Ref<EnemiesService> _enemiesService;
    std::shared_ptr<const EnemiesConfig> _enemiesConfig;
    std::shared_ptr<CreatureMovementConfig> _movementConfig;
    std::shared_ptr<CreatureConfig> _creatureConfig;
    std::unique_ptr<CreatureEnemyController> _controller;
    std::unique_ptr<SnakeAppearance> _snakeAppearance;
    bool _isTooBig = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game

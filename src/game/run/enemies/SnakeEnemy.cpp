/*
 * Builds an enemy from its own copies of the configs, runs its controller every frame, and changes
 * its look by comparing its level with the player's. The enemies service triggers that comparison,
 * on registration and whenever the player's level changes. The controller's death event destroys
 * the component.
 */
#include "game/run/enemies/SnakeEnemy.h"

#include "game/config/CreatureConfig.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/config/GameConfig.h"
#include "game/creature/CreatureEnemyController.h"
#include "game/creature/view/SnakeAppearance.h"
#include "game/creature/view/SnakeLevelPlaneController.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/enemies/EnemiesService.h"
#include "game/services/ResourcesService.h"

namespace game {

SnakeEnemy::SnakeEnemy(Wiring wiring) : _wiring(wiring)
{
    SetShouldAlwaysPushFromMe(wiring.shouldAlwaysPushFromMe);
    SetPushDirection(wiring.pushDirection);
}

// Defined here because the header only declares the types that the unique pointers must delete.
SnakeEnemy::~SnakeEnemy() = default;

int SnakeEnemy::GetSnakeLevel() const
{
    // An authored level of 3 with 2 upgrades gives 5 for an enemy that follows them, otherwise 3.
    return _wiring.snakeLevel + (_wiring.shouldSyncLevelWithPlayerUpgrades ? TinyPlayerData::LengthLevel() : 0);
}

void SnakeEnemy::Refresh(int playerLevel)
{
    // At equal levels the enemy still counts as a meal.
    _isTooBig = _controller->Level().CurrentSnakeLevel() > playerLevel;
    _wiring.levelPlane->RefreshColor(_isTooBig ? _enemiesConfig->CannotEatColor : _enemiesConfig->CanEatColor);
    _snakeAppearance->Refresh(_isTooBig);
}

void SnakeEnemy::ChangeSnakeLevel(int amount)
{
    if (amount > 0 && _wiring.shouldSyncLevelWithPlayerUpgrades)
        _controller->Level().ChangeSnakeLevel(amount, {.isDelayed = true});
}

void SnakeEnemy::OnCreate()
{
    _enemiesService = Service<EnemiesService>();
    CopyConfigs();
    Host().SetPosition(Host().Position() + engine::Vec::Up * _movementConfig->GroundDistance);
    _controller = std::make_unique<CreatureEnemyController>(_creatureConfig, _movementConfig, Host());
    _snakeAppearance = std::make_unique<SnakeAppearance>(Host(), *_enemiesConfig, *_controller);
    // Comes last, because registering calls Refresh, which needs the configs, the controller and
    // the appearance.
    _enemiesService->RegisterEnemy(*this);
}

void SnakeEnemy::CopyConfigs()
{
    _enemiesConfig = std::make_shared<EnemiesConfig>(Service<ResourcesService>().GetGameConfig().GlobalEnemiesConfig);

    // A copy, since the level and sizes written below belong to this enemy alone and must not
    // reach others that share the source.
    _creatureConfig = std::make_shared<CreatureConfig>(*_enemiesConfig->EnemyCreatureConfig);
    _creatureConfig->OverrideWithEnemySettings(*_enemiesConfig);
    _creatureConfig->General.DefaultLevel = GetSnakeLevel();
    _creatureConfig->FirstLevelSettings.ScaleForTheFirstLevel = _wiring.widthForFirstLevel;
    _creatureConfig->FirstLevelSettings.LengthForFirstLevel = _wiring.lengthForFirstLevel;

    _movementConfig = std::make_shared<CreatureMovementConfig>(*_enemiesConfig->EnemyMovementConfig);
    _movementConfig->ForwardSpeed = _wiring.snakeSpeed;
    // Uses the default level, so it has to follow the assignment above.
    _movementConfig->AdjustHeight(_creatureConfig->General.DefaultLevel, GameType::Marovane);
}

void SnakeEnemy::OnEnable()
{
    _subscriptions.Add(_controller->OnCreatureDied.Subscribe(this, &SnakeEnemy::OnCreatureDiedHandler));
    _controller->Init();
}

void SnakeEnemy::OnDisable()
{
    if (_enemiesService)
        _enemiesService->UnregisterEnemy(*this);
    // Cleared before the controller is disposed of, so nothing raised during that can reach the
    // death handler.
    _subscriptions.Clear();
    _controller->Dispose();
}

void SnakeEnemy::OnUpdate()
{
    _controller->Update();
}

void SnakeEnemy::OnLateUpdate()
{
    _controller->LateUpdate();
}

} // namespace game

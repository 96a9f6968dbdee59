#pragma once

#include "engine/scene/Component.h"
#include "game/arena/stickmen/EnemyStateMashine.h"

namespace engine {
class Animator;
class NavMeshAgent;
} // namespace engine

namespace game {

class CrusherCreaturePlayer;
class CrusherFood;
class INodesScaleEffect;
enum class CreatureType;
enum class EnemyType;
struct CrusherCreatureMovementConfig;

enum class StickManAnimationState { Idle, Idle2, Tired, Run, PanicRun };

/// The arena's prey. It keeps to a place of a building or a zone, flees from the creature, and yields bones.
class StickmanEnemy : public engine::Component {
public:
    struct Wiring {
        EnemyType enemyType{};
        engine::Ref<CrusherFood> food;
        int bonesCount = 1;
        float minDistance = 3; ///< It flees from a creature that is closer.
        engine::Ref<engine::Animator> animator;
    };
    explicit StickmanEnemy(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// Starts it idling where it stands. It does nothing more while there is no player.
    void Init(CrusherCreaturePlayer* player);

    EnemyType GetEnemyType() const { return _wiring.enemyType; }
    int BonesCount() const { return _wiring.bonesCount; }
    float MinDistance() const { return _wiring.minDistance; }
    CrusherCreaturePlayer* Player() const { return _player; }
    engine::NavMeshAgent& Agent() const { return *_agent; }
    EnemyStateMashine& StateMachine() { return _stateMachine; }
    const CrusherCreatureMovementConfig& MovementConfig() const { return *_movementConfig; }

    /// Null once it is eaten.
    EnemyContainer* SpawnZone() const { return _spawnZone; }
    int SpawnPlaceIndex() const { return _spawnPlaceIndex; }
    /// Makes that place its own, without going there.
    void TakePlace(EnemyContainer& container, int placeIndex);
    /// Takes it out of its container and of the level.
    void CleanLinksOnEatEnemy();

    void SetAnimatorState(StickManAnimationState state) const;
    /// The bulge that it makes in a creature that swallows it.
    std::unique_ptr<INodesScaleEffect> GetScaleEffect(CreatureType type, float creatureLength) const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    Wiring _wiring;
    EnemyStateMashine _stateMachine{*this};
    engine::Ref<CrusherCreaturePlayer> _player;
    engine::Ref<engine::NavMeshAgent> _agent;
    engine::Ref<EnemyContainer> _spawnZone;
    int _spawnPlaceIndex = 0;
    std::shared_ptr<const CrusherCreatureMovementConfig> _movementConfig;
};

} // namespace game

/*
 * Runs a building from its first stickman to its ruins. A timed coroutine produces stickmen into
 * free places, or sends them to the moving zone when there are none, until the budget is spent.
 * After that, an eaten-stickman event that finds none left in the building or its zone stores the
 * reward and starts the collapse. Counts and building states go to CrusherLevelStatus under the
 * container's index, so its entries must match the containers.
 */
#include "game/arena/level/CrusherEnemySpawnBuilding.h"

#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/level/CrusherEnemySpawnZone.h"
#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/level/CrusherUnopenedChests.h"
#include "game/arena/level/PlaceLayouts.h"
#include "game/arena/points/CrusherRewardChest.h"
#include "game/arena/stickmen/StickmanEnemy.h"
#include "game/arena/ui/ProgressLabel.h"
#include "game/common/Constants.h"
#include "game/config/CrusherAssetLinksConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/ResourcesService.h"
#include "game/services/Vfx.h"
#include "game/services/VfxService.h"
#include "game/services/screens/UICoinDataView.h"

namespace game {

namespace {

constexpr engine::Vector3 SINK{0, -2, 0};

const char* AppearEffectOf(EnemyType type)
{
    switch (type) {
    case EnemyType::Small: return Constants::Effects::APPEAR_ENEMY_SMALL;
    case EnemyType::Medium: return Constants::Effects::APPEAR_ENEMY_MEDIUM;
    default: return Constants::Effects::APPEAR_ENEMY_BIG;
    }
}

} // namespace

// The base is built before `_wiring`, so it reads the type and the count while the parameter has
// not yet been moved from.
CrusherEnemySpawnBuilding::CrusherEnemySpawnBuilding(Wiring wiring)
    : EnemyContainer(wiring.enemyType, wiring.startCount), _wiring(std::move(wiring))
{}

void CrusherEnemySpawnBuilding::OnCreate()
{
    // The event is shared by all buildings, whichever of them lost a stickman, so the handler has
    // to check its own state.
    CrusherLevelStatus::OnEnemyEaten.Subscribe(this, &CrusherEnemySpawnBuilding::OnEnemyEaten_Handler);
}

void CrusherEnemySpawnBuilding::Init(ResourcesService& resources, CrusherCreaturePlayer& player,
                                     CrusherLevelController& controller)
{
    EnemyContainer::Init(resources, player, controller);
    _wiring.progress->SetBuilding(*this);
    StartCoroutine(SpawnRoutine());
}

float CrusherEnemySpawnBuilding::SpawnDelay() const
{
    // A base delay of 2 and an upgrade value of 0.5 give 1 second. SpawnRoutine asks anew each
    // turn, so an upgrade counts from the next one.
    return _wiring.baseSpawnDelay * CrusherUpgradesConfig::RequireSetting(CrusherUpgrades::RecoveryRate).Value();
}

int CrusherEnemySpawnBuilding::FirstEmptyPlace() const
{
    const auto found = std::ranges::find(SpawnPlaces(), false, &SpawnPlace::Busy);
    return found == SpawnPlaces().end() ? -1 : static_cast<int>(found - SpawnPlaces().begin());
}

int CrusherEnemySpawnBuilding::SpawnedCount() const
{
    return CrusherLevelStatus::Instance()->SpawnedCount.at(ContainerIndex());
}

engine::GameObject& CrusherEnemySpawnBuilding::Look(BuildingState state) const
{
    return *_wiring.buildingStates.at(static_cast<std::size_t>(state));
}

void CrusherEnemySpawnBuilding::SetState(BuildingState state, BuildingChange change)
{
    _buildingState = state;
    engine::GameObject& shown = Look(state);
    for (engine::GameObject* look : _wiring.buildingStates)
        look->SetActive(look == &shown);
    // In play, Collapse slides the ruins down by the same SINK, so both ways end at the same
    // depth.
    if (state == BuildingState::Destroyed && change == BuildingChange::Restored)
        shown.SetLocalPosition(shown.LocalPosition() + SINK);
}

void CrusherEnemySpawnBuilding::UpdateProgress() const
{
    _wiring.progress->SetState(SpawnedCount(), MaxSpawnCount());
}

// Being full is checked before the budget, so a full building goes on sending stickmen over even
// when its budget is spent. With 4 places, a budget of 6, an empty zone of 4 and nobody eaten,
// four turns produce, the fifth releases, two more produce and the eighth ends the routine. A
// frozen turn waits out another whole delay.
engine::Routine CrusherEnemySpawnBuilding::SpawnRoutine()
{
    while (true) {
        const float delay = SpawnDelay();
        _wiring.progress->RestartTimer(delay);
        co_await engine::Seconds(delay);
        if (_freeze)
            continue;
        if (!HaveFreePlaces())
            ReleaseToMovingZone();
        else if (SpawnedCount() < MaxSpawnCount())
            ProduceEnemy();
        else
            co_return;
    }
}

// Needs a free place, or FirstEmptyPlace would hand -1 to SpawnEnemy; SpawnRoutine checks for one
// first.
void CrusherEnemySpawnBuilding::ProduceEnemy()
{
    CrusherLevelStatus::OnSpawnEnemy(ContainerIndex());
    StickmanEnemy& enemy = SpawnEnemy(FirstEmptyPlace());
    const engine::Vector3 door = _wiring.spawnPoint->Position();
    enemy.Host().SetPosition(door);
    enemy.Host().LookAt(_wiring.mediumPoint->Position());
    enemy.StateMachine().MoveToMediumZone(_wiring.mediumPoint->Position());
    UpdateProgress();
    Service<VfxService>().SpawnEffectToPosition(AppearEffectOf(GetEnemyType()), door).Play();
}

// Fills the zone's free places in order for as long as the building has stickmen. If places 1 and
// 3 of 5 are busy and the building holds 4, places 0, 2 and 4 are filled and one stickman stays.
// Each move takes one from the building's alive count and adds one to the zone's, so their sum is
// unchanged.
void CrusherEnemySpawnBuilding::ReleaseToMovingZone()
{
    CrusherEnemySpawnZone* zone = MovingZone();
    if (!zone || !zone->HaveFreePlaces())
        return;
    std::vector<int>& aliveCount = CrusherLevelStatus::Instance()->AliveCount;
    for (int place = 0; place < zone->MaxCount() && !Enemies().empty(); ++place) {
        if (zone->SpawnPlaces()[place].Busy)
            continue;
        StickmanEnemy& enemy = *Enemies().front();
        RemoveEnemy(enemy);
        enemy.StateMachine().ChangeZone(*zone, place);
        --aliveCount.at(ContainerIndex());
        ++aliveCount.at(zone->ContainerIndex());
    }
}

void CrusherEnemySpawnBuilding::OnEnemyEaten_Handler()
{
    if (!IsActiveAndEnabled() || _buildingState != BuildingState::Default || SpawnedCount() != MaxSpawnCount())
        return;
    // The zone counts too, because stickmen sent there came out of this budget; any it started
    // with must be eaten as well. The eaten stickman must have left its container before the event
    // is raised, or the last one would hold up the collapse.
    if (!Enemies().empty() || (MovingZone() && !MovingZone()->Enemies().empty()))
        return;
    CrusherLevelStatus::SetBuildingState(BuildingState::Destroyed, ContainerIndex());
    StoreReward();
    // The state leaves Default here, so later events fail the check above and the collapse cannot
    // start twice.
    SetState(BuildingState::Destroyed, BuildingChange::InPlay);
    StartCoroutine(Collapse());
}

engine::Routine CrusherEnemySpawnBuilding::Collapse()
{
    const BuildingDestroyDelays& delays = _wiring.destroyDelays;
    if (auto* collider = Look(BuildingState::Exhousted).GetComponent<engine::Collider>())
        collider->SetEnabled(false);
    Service<VfxService>().SpawnEffectToPosition(Constants::Effects::HOUSE_DESTROY, Host().Position()).Play();
    co_await engine::Seconds(delays.DelayBeforeChangeState);

    CrusherLevelStatus::DestroyBuilding(ContainerIndex());
    LevelController()->UpdateNavMesh();
    SetState(BuildingState::Destroyed, BuildingChange::InPlay);
    engine::GameObject& ruins = Look(BuildingState::Destroyed);
    engine::Tween::LocalMove(ruins, ruins.LocalPosition() + SINK, delays.MoveDownTime);
    SpawnChest(_wiring.rewardMoneyCount);
    // With the default delays the ruins start to sink after 1 second, come to rest at 1.8, and the
    // counter is refreshed at 2.
    co_await engine::Seconds(delays.DelayBeforeAddMoney);

    if (UICoinDataView* counter = UICoinDataView::Instance(); counter && counter->IsActiveAndEnabled())
        counter->OnCurrencyChanged_Handler();
}

// A game killed during the collapse, or a player who leaves, would otherwise lose what the building has earned.
void CrusherEnemySpawnBuilding::StoreReward() const
{
    CrusherUnopenedChests::Add(CrusherLevelStatus::Instance()->LevelIndex,
                               {.Building = ContainerIndex(), .Reward = _wiring.rewardMoneyCount});
    TinyPlayerData::AddCoins(_wiring.rewardMoneyCount);
}

void CrusherEnemySpawnBuilding::SpawnChest(int reward)
{
    // The parent is the building itself and not the ruins, which Collapse is moving down at that
    // time.
    auto& chest =
        Resources().GetCrusherAssetLinksConfig().Chest.Instantiate<CrusherRewardChest>(Host().Position(), {}, &Host());
    chest.Initialize(reward);
    chest.SetBuilding(ContainerIndex());
}

std::vector<engine::Vector3> CrusherEnemySpawnerBuildingBox::LayOutPlaces() const
{
    const auto& box = Host().RequireComponent<engine::BoxCollider>();
    return GridPlaces(box.Center(), box.Size(), _rowCount, _lineCount);
}

std::vector<engine::Vector3> CrusherEnemySpawnerBuildingRound::LayOutPlaces() const
{
    const auto& sphere = Host().RequireComponent<engine::SphereCollider>();
    return ArcPlaces(sphere.Center(), sphere.Radius(), _count, _spawnAngle);
}

void CrusherDestroyableBuildingZone::OnTriggerEnter(engine::Collider& other)
{
    if (other.GetComponent<CrusherCreaturePlayer>())
        _building->DestroyBuilding();
}

} // namespace game

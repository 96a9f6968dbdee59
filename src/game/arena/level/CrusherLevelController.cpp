/*
 * Runs an arena's stickmen within the lasting base level. InitLevelSpawners gathers the buildings
 * and zones beneath the arena, so SetCrusherArena must come first. It numbers them, then either
 * fills them with their own starting figures or refills them from the status record, to which the
 * growth of the time away is added first. The container index ties this together: it picks the
 * entry in the status lists and, for a building, also its position in _spawnBuildings. The
 * handlers bring up the next-level point, report a fall into the death trigger and keep the camera
 * on its target.
 */
#include "game/arena/level/CrusherLevelController.h"

#include "engine/camera/VirtualCamera.h"
#include "engine/core/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "game/arena/level/CrusherArena.h"
#include "game/arena/level/CrusherEnemySpawnBuilding.h"
#include "game/arena/level/CrusherEnemySpawnZone.h"
#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/arena/level/CrusherUnopenedChests.h"
#include "game/arena/points/CrusherNextLevelPoint.h"
#include "game/arena/stickmen/StickmanEnemy.h"
#include "game/common/CollisionHandler.h"
#include "game/common/Enums.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/CrusherLevelStatus.h"
#include "game/run/level/CreativeCameraTools.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/level/StyleConfig.h"
#include "game/services/ResourcesService.h"
#include "game/services/VibrationService.h"
#include "game/services/screens/CanvasTextMessage.h"
#include "game/services/screens/ScreenService.h"

namespace game {

namespace {

/// Adds to the record what a building would have produced in that time: one stickman a period, within its budget and
/// the free places, and into its moving zone first.
void Regrow(const CrusherEnemySpawnBuilding& building, CrusherLevelStatus& status, double elapsedSeconds)
{
    const int index = building.ContainerIndex();
    const CrusherEnemySpawnZone* zone = building.MovingZone();
    // Read from the record and not from the scene, where nothing has been spawned yet. A building
    // handled earlier may already have added to the same zone's count.
    const int freeInZone = zone ? zone->MaxCount() - status.AliveCount[zone->ContainerIndex()] : 0;

    // The smallest of three limits wins. With 60 seconds away and a delay of 10 there are 6
    // periods; a budget of 20 with 15 spawned leaves 5; 2 free places in the zone and 1 in the
    // building give room for 3. So 3 regrow.
    const int periods = engine::ToInt(elapsedSeconds / building.SpawnDelay());
    const int budget = building.MaxSpawnCount() - status.SpawnedCount[index];
    const int room = freeInZone + building.MaxCount() - status.AliveCount[index];
    // If the clock was set back, the elapsed time and the periods are negative, and the outer max
    // turns that into no growth.
    const int regrown = std::max(0, std::min({periods, budget, room}));

    // In the example above 2 of the 3 go to the zone and 1 stays with the building. Without a zone
    // freeInZone is 0, so all of them stay.
    const int intoZone = std::min(freeInZone, regrown);
    if (zone)
        status.AliveCount[zone->ContainerIndex()] += intoZone;
    status.AliveCount[index] += regrown - intoZone;
    status.SumAliveCount += regrown;
    // The building pays for those placed in the zone too, so the full number comes off its budget.
    status.SpawnedCount[index] += regrown;
}

} // namespace

CrusherLevelController* CrusherLevelController::Current()
{
    const auto* levels = TryService<CrusherLevelsMangerService>();
    return levels ? levels->CurrentLevelController() : nullptr;
}

void CrusherLevelController::OnEnable()
{
    _subscriptions.Add(
        _wiring.deathTrigger->OnEnterTrigger.Subscribe(this, &CrusherLevelController::DeathTrigger_OnEnterTrigger));
    // This event is static and not tied to one level, which is why its handler checks that this
    // level is the current one.
    _subscriptions.Add(
        CrusherLevelStatus::OnAllEnemiesEaten.Subscribe(this, &CrusherLevelController::OnAllEnemiesEaten_Handler));
    if (auto* tools = GetComponent<CreativeCameraTools>())
        _subscriptions.Add(tools->OnCameraChanged.Subscribe(this, &CrusherLevelController::OnCameraChanged_Handler));
}

void CrusherLevelController::OnDisable()
{
    _subscriptions.Clear();
}

engine::GameObject& CrusherLevelController::EnemiesParent() const
{
    return _crusherArena->EnemyParent();
}

void CrusherLevelController::SetCrusherArena(CrusherArena& arena)
{
    _crusherArena = arena;
}

// Scans the whole list; of several equally near stickmen the one listed first is returned.
StickmanEnemy* CrusherLevelController::NearestEnemy(engine::Vector3 position) const
{
    const auto nearest = std::ranges::min_element(
        _enemies, {}, [&](const StickmanEnemy* enemy) { return engine::Distance(enemy->Host().Position(), position); });
    return nearest == _enemies.end() ? nullptr : nearest->Get();
}

// The order matters. The figures are summed over the collected containers, and both the fresh
// start and the restoration read those figures. Saving comes last, so the stored record already
// holds the regrown stickmen or the fresh counts.
void CrusherLevelController::InitLevelSpawners(CrusherCreaturePlayer& player, CrusherLevelStatus& status,
                                               int levelIndex)
{
    CollectContainers(player);
    WriteLevelFigures(status);

    const bool isThisLevel = status.LevelIndex == levelIndex;
    if (isThisLevel && Fits(status)) {
        RestoreLevel(status);
    } else {
        // A record of another level is replaced silently, as that is the normal way into a new
        // arena; only a mismatch within the same level is logged.
        if (isThisLevel)
            engine::Log::Warning("[STATUS] The stored arena status does not fit its arena, which starts afresh");
        StartLevel(status, levelIndex);
    }

    for (const CrusherEnemySpawnBuilding* building : _spawnBuildings) {
        building->UpdateProgress();
        CrusherLevelStatus::RefreshEnemySpawnDelay(building->ContainerIndex());
    }
    CrusherLevelStatus::SaveStatus(status);
}

void CrusherLevelController::CollectContainers(CrusherCreaturePlayer& player)
{
    _spawnBuildings = EnemiesParent().GetComponentsInChildren<CrusherEnemySpawnBuilding>();
    _spawnZones = EnemiesParent().GetComponentsInChildren<CrusherEnemySpawnZone>();
    // Buildings go first so that their container indexes equal their positions in _spawnBuildings.
    // With 2 buildings and 3 zones the buildings get 0 and 1 and the zones 2 to 4; AliveCount then
    // has 5 entries, but SpawnedCount and BuildingStates only 2.
    _containers.assign(_spawnBuildings.begin(), _spawnBuildings.end());
    _containers.insert(_containers.end(), _spawnZones.begin(), _spawnZones.end());
    // Spawning appends to this list, so the entries of the previous arena must go before the new
    // containers are filled.
    _enemies.clear();

    int index = 0;
    for (EnemyContainer* container : _containers) {
        container->SetContainerIndex(index++);
        container->Init(Service<ResourcesService>(), player, *this);
    }
}

void CrusherLevelController::WriteLevelFigures(CrusherLevelStatus& status) const
{
    status.StartEnemyCount = 0;
    for (const EnemyContainer* container : _containers)
        status.StartEnemyCount += container->StartCount();

    // The most stickmen the arena can ever yield: those present at the start plus each building's
    // budget. With 10 at the start and two buildings of 20 each this is 50.
    status.MaxEnemyCount = status.StartEnemyCount;
    status.BuildingsCapacity.clear();
    status.BuildingsDelay.clear();
    for (const CrusherEnemySpawnBuilding* building : _spawnBuildings) {
        status.MaxEnemyCount += building->MaxSpawnCount();
        status.BuildingsCapacity.push_back(building->MaxCount());
        status.BuildingsDelay.push_back(building->SpawnDelay());
    }
}

// Tells whether the record can be applied to the containers just collected, for instance after the
// arena's layout has changed. The sizes are compared first, because the loops below index the
// lists by container.
bool CrusherLevelController::Fits(const CrusherLevelStatus& status) const
{
    const std::size_t buildings = _spawnBuildings.size();
    if (status.AliveCount.size() != _containers.size() || status.BuildingStates.size() != buildings ||
        status.SpawnedCount.size() != buildings || status.SpawnEnemiesDuration.size() != buildings)
        return false;

    // Counts within these bounds keep the free places and the remaining budget in Regrow from
    // going below zero.
    const auto isUpTo = [](int count, int max) { return count >= 0 && count <= max; };
    for (std::size_t i = 0; i < _containers.size(); ++i)
        if (!isUpTo(status.AliveCount[i], _containers[i]->MaxCount()))
            return false;
    for (std::size_t i = 0; i < buildings; ++i)
        if (!isUpTo(status.SpawnedCount[i], _spawnBuildings[i]->MaxSpawnCount()))
            return false;
    return true;
}

void CrusherLevelController::StartLevel(CrusherLevelStatus& status, int levelIndex) const
{
    const std::size_t buildings = _spawnBuildings.size();
    status.LevelIndex = levelIndex;
    status.SpawnedCount.assign(buildings, 0);
    status.BuildingStates.assign(buildings, BuildingState::Default);
    status.LeftCount.assign(buildings, 0);
    status.CanSpawn.assign(buildings, 0);
    status.SpawnEnemiesDuration.assign(buildings, 0);
    status.AliveCount.clear();
    for (const EnemyContainer* container : _containers)
        status.AliveCount.push_back(container->StartCount());
    status.SumAliveCount = status.StartEnemyCount;

    for (CrusherEnemySpawnZone* zone : _spawnZones)
        zone->SpawnEnemies(zone->StartCount());
    for (CrusherEnemySpawnBuilding* building : _spawnBuildings) {
        building->SpawnEnemies(building->StartCount());
        building->SetState(BuildingState::Default, BuildingChange::InPlay);
    }
    // The empty list of ruins drops every stored chest, since all the buildings of a fresh arena
    // stand.
    CrusherUnopenedChests::KeepOnly(levelIndex, {});
    HidePoint();
}

void CrusherLevelController::RestoreLevel(CrusherLevelStatus& status) const
{
    const std::chrono::duration<double> elapsed = engine::Clock::LocalNow() - status.ExitTime;
    // Regrowth only changes the numbers in the record. It must precede both the check for
    // remaining stickmen and the spawning below, which read those numbers.
    for (CrusherEnemySpawnBuilding* building : _spawnBuildings) {
        Regrow(*building, status, elapsed.count());
        building->SetState(status.BuildingStates[building->ContainerIndex()], BuildingChange::Restored);
    }

    const bool isRazed =
        std::ranges::all_of(status.BuildingStates, [](BuildingState s) { return s == BuildingState::Destroyed; });
    // With nobody left to eat, no meal would ever bring the point up, whatever the record says of the buildings.
    if (isRazed || status.EatenCount() == status.MaxEnemyCount)
        ShowPoint();
    else
        HidePoint();

    // Only the number of stickmen is recorded, not where each one stood, so they reappear on the
    // first places of their container.
    for (EnemyContainer* container : _containers)
        container->SpawnEnemies(status.AliveCount[container->ContainerIndex()]);

    std::vector<int> ruins;
    for (const CrusherEnemySpawnBuilding* building : _spawnBuildings)
        if (status.BuildingStates[building->ContainerIndex()] == BuildingState::Destroyed)
            ruins.push_back(building->ContainerIndex());
    // Dropping the chests of standing buildings first also guarantees that each index used below
    // belongs to a ruin of this arena and so lies within _spawnBuildings.
    CrusherUnopenedChests::KeepOnly(status.LevelIndex, ruins);
    for (const CrusherUnopenedChests::Chest& chest : CrusherUnopenedChests::Of(status.LevelIndex))
        _spawnBuildings[chest.Building]->SpawnChest(chest.Reward);
}

void CrusherLevelController::OnAllEnemiesEaten_Handler()
{
    if (Current() == this)
        ShowPoint();
}

void CrusherLevelController::ShowPoint() const
{
    Service<ScreenService>().ShowMessageByType(CanvasMessageType::NextLevel);
    _wiring.nextLevelPoint->Show();
}

void CrusherLevelController::HidePoint() const
{
    _wiring.nextLevelPoint->Hide();
}

void CrusherLevelController::ApplyStyle(const StyleConfig& style) const
{
    engine::Log::Info("==> Apply [{}] style to level <==", style.Name);
    style.ApplyTo(Host());
}

void CrusherLevelController::SetCameraToPlayer(engine::GameObject& player)
{
    _wiring.levelCamera->SetFollow(&player);
    // Remembered so that a camera switched in later can be set to follow the same target.
    _playerTarget = player;
}

void CrusherLevelController::UpdateNavMesh() const
{
    // The old data goes first, so that no walkable area of a previous arena remains beside the
    // surfaces built below.
    engine::NavMesh::RemoveAllData();
    for (engine::NavMeshSurface* surface : Host().GetComponentsInChildren<engine::NavMeshSurface>())
        surface->BuildNavMesh();
}

void CrusherLevelController::DeathTrigger_OnEnterTrigger(engine::Collider& other)
{
    // The arena's own creature keeps to the navigation mesh; only one of the running mode could fall in.
    auto* creature = other.GetComponent<CreaturePlayer>();
    // A collider counts only if it carries a CreaturePlayer and its object is on the Snake layer;
    // others cause neither vibration nor event.
    if (!creature || other.Host().Layer() != static_cast<int>(LayerType::Snake))
        return;
    if (CreaturePlayerController* controller = creature->CreatureController())
        controller->Level().SetLevelPlaneActive(false);
    Service<VibrationService>().Vibrate(VibrationPlaceType::Drown);
    OnPlayerDied.Raise();
}

void CrusherLevelController::OnCameraChanged_Handler(engine::VirtualCamera& camera)
{
    // The new camera replaces the wired one, so LevelCamera and later calls of SetCameraToPlayer
    // use it.
    _wiring.levelCamera = camera;
    camera.SetFollow(_playerTarget);
}

} // namespace game

#pragma once

#include "engine/core/Event.h"
#include "engine/core/Time.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

enum class BuildingState { Default, Exhousted, Destroyed };

/// The saved progress in the arena being played. Containers are numbered buildings first, then zones. The static
/// operations act on the current record, which each level load replaces: ask for Instance() rather than keep it.
struct CrusherLevelStatus {
    // Stored, in this order.
    int LevelIndex = -1;
    std::vector<int> AliveCount; ///< By container; every other list is by building.
    std::vector<BuildingState> BuildingStates;
    std::vector<int> SpawnedCount;           ///< Not counting the stickmen that the level starts with.
    std::vector<float> SpawnEnemiesDuration; ///< Seconds to fill the free places.
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0; ///< Local time of the last save.

    // Worked out at each load.
    engine::Clock::LocalTime ExitTime;
    int StartEnemyCount = 0;
    int MaxEnemyCount = 0; ///< Every stickman that the level can ever hold.
    int SumAliveCount = 0;
    std::vector<int> LeftCount; ///< Places minus produced.
    std::vector<int> BuildingsCapacity;
    std::vector<float> BuildingsDelay;
    std::vector<int> CanSpawn;

    static inline engine::Event<> OnEnemyEaten;
    static inline engine::Event<> OnStatusUpdated;
    /// The level's last stickman has been eaten: the way to the next level opens.
    static inline engine::Event<> OnAllEnemiesEaten;

    /// Empty when the text is no such record, or its date is impossible.
    static std::optional<CrusherLevelStatus> Parse(std::string_view json);
    std::string ToJson() const;
    int EatenCount() const;

    /// Null before the first load.
    static CrusherLevelStatus* Instance();
    /// Makes the stored record current, or a new one when there is none or it is damaged.
    static CrusherLevelStatus& LoadStatus();
    /// Stamps the record with the time and stores it.
    static void SaveStatus(CrusherLevelStatus& status);

    static void OnSpawnEnemy(int building);
    static void OnEatEnemy(int container);
    /// A zone's index refreshes the last building.
    static void RefreshEnemySpawnDelay(int container);
    static void TryShowNextLevelPlatform();
    static void SetBuildingState(BuildingState state, int building);
    static void DestroyBuilding(int building) { SetBuildingState(BuildingState::Destroyed, building); }
};

} // namespace game

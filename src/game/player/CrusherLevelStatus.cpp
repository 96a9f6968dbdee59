/*
 * Holds the arena's current record, updates its counters as enemies appear and are eaten, and
 * stores it as JSON through TinyPlayerData. Loading parses the text, rejects damaged fields or
 * dates, and rebuilds the alive total from the stored lists. LoadStatus has to come before the
 * spawn, eat and building operations, which otherwise throw std::bad_optional_access. The building
 * capacities and delays are not stored, and spawn delays stay untouched until the capacities are
 * filled in.
 */
#include "game/player/CrusherLevelStatus.h"

#include "engine/assets/Record.h"
#include "engine/core/Log.h"
#include "game/common/Constants.h"
#include "game/common/CustomDebug.h"
#include "game/player/TinyPlayerData.h"

#include <algorithm>
#include <numeric>

namespace game {

using engine::Json;

namespace {

std::optional<CrusherLevelStatus> current;

// Adds up in 64 bits, so that a long list cannot overflow along the way; only the final total is
// narrowed to int.
int Sum(const std::vector<int>& values)
{
    return static_cast<int>(std::accumulate(values.begin(), values.end(), std::int64_t{0}));
}

// Converts each element to Stored first, which is how building states end up as plain numbers.
template<class Stored, class T>
Json ToArray(const std::vector<T>& values)
{
    Json::Array array;
    for (const T value : values)
        array.emplace_back(static_cast<Stored>(value));
    return array;
}

// The record's readers take four-digit years only.
constexpr int FIRST_YEAR = 1;
constexpr int LAST_YEAR = 9999;

std::optional<engine::Clock::LocalTime> SaveTimeOf(const CrusherLevelStatus& status)
{
    namespace chrono = std::chrono;
    const auto within = [](int value, int min, int max) { return value >= min && value <= max; };
    // The ranges are tested on the plain integers because chrono's month and day keep very small
    // ones, in which an oversized number could turn into a valid value.
    if (!within(status.Year, FIRST_YEAR, LAST_YEAR) || !within(status.Month, 1, 12) || !within(status.Day, 1, 31) ||
        !within(status.Hour, 0, 23) || !within(status.Minute, 0, 59) || !within(status.Second, 0, 59))
        return std::nullopt;
    const chrono::year_month_day date = chrono::year(status.Year) / status.Month / status.Day;
    // Catches days that pass the range test but are missing from their month, such as 31 April.
    if (!date.ok())
        return std::nullopt;
    return chrono::local_days(date) + chrono::hours(status.Hour) + chrono::minutes(status.Minute) +
           chrono::seconds(status.Second);
}

/// A clock beyond the years that the record holds stamps it at their edge, so that it always reads back.
void StampTime(CrusherLevelStatus& status)
{
    namespace chrono = std::chrono;
    constexpr chrono::local_seconds first{chrono::local_days(chrono::year(FIRST_YEAR) / 1 / 1)};
    // Midnight at the start of the last day, plus a day, minus a second: 23:59:59 on 31 December.
    constexpr chrono::local_seconds last =
        chrono::local_days(chrono::year(LAST_YEAR) / 12 / 31) + chrono::days(1) - chrono::seconds(1);
    const auto now = std::clamp(chrono::floor<chrono::seconds>(engine::Clock::LocalNow()), first, last);
    // Flooring to days gives midnight, and what remains is the time of day: 50,829 seconds past it
    // become 14:07:09.
    const chrono::local_days day = chrono::floor<chrono::days>(now);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss time(now - day);
    status.Year = static_cast<int>(date.year());
    // A chrono month converts only to unsigned, hence the two casts.
    status.Month = static_cast<int>(static_cast<unsigned>(date.month()));
    status.Day = static_cast<int>(static_cast<unsigned>(date.day()));
    status.Hour = static_cast<int>(time.hours().count());
    status.Minute = static_cast<int>(time.minutes().count());
    status.Second = static_cast<int>(time.seconds().count());
}

/// Throws AssetError for a field of the wrong type.
CrusherLevelStatus ReadStoredFields(const Json& json)
{
    engine::RecordReader read(engine::Field(json, Constants::Keys::CRUSHER_LEVEL_STATUS_KEY));
    CrusherLevelStatus status;
    read("LevelIndex", status.LevelIndex);
    read("AliveCount", status.AliveCount);
    for (const int state : read.Get<std::vector<int>>("BuildingStates")) {
        // Tested before the cast, so that only 0 to 2 become a BuildingState; -1 or 3 fails the
        // read.
        if (state < 0 || state > static_cast<int>(BuildingState::Destroyed))
            read.Fail("BuildingStates", "holds an unknown state");
        status.BuildingStates.push_back(static_cast<BuildingState>(state));
    }
    read("SpawnedCount", status.SpawnedCount);
    read("SpawnEnemiesDuration", status.SpawnEnemiesDuration);
    read("Year", status.Year);
    read("Month", status.Month);
    read("Day", status.Day);
    read("Hour", status.Hour);
    read("Minute", status.Minute);
    read("Second", status.Second);
    return status;
}

} // namespace

std::optional<CrusherLevelStatus> CrusherLevelStatus::Parse(std::string_view json)
{
    const std::optional<Json> parsed = Json::Parse(json);
    if (!parsed || !parsed->IsObject())
        return std::nullopt;

    CrusherLevelStatus status;
    try {
        status = ReadStoredFields(*parsed);
    } catch (const engine::AssetError&) {
        return std::nullopt;
    }
    const std::optional<engine::Clock::LocalTime> saveTime = SaveTimeOf(status);
    if (!saveTime)
        return std::nullopt;

    status.ExitTime = *saveTime;
    // Derived from the list rather than stored, so the two agree after a load.
    status.SumAliveCount = Sum(status.AliveCount);
    // AliveCount also covers the zones, so these lists are at least long enough for the buildings.
    // They hold zeros until RefreshEnemySpawnDelay fills them.
    status.LeftCount.resize(status.AliveCount.size());
    status.CanSpawn.resize(status.AliveCount.size());
    return status;
}

std::string CrusherLevelStatus::ToJson() const
{
    const Json json = Json::Object{
        {"LevelIndex", LevelIndex},
        {"AliveCount", ToArray<int>(AliveCount)},
        {"BuildingStates", ToArray<int>(BuildingStates)},
        {"SpawnedCount", ToArray<int>(SpawnedCount)},
        {"SpawnEnemiesDuration", ToArray<float>(SpawnEnemiesDuration)},
        {"Year", Year},
        {"Month", Month},
        {"Day", Day},
        {"Hour", Hour},
        {"Minute", Minute},
        {"Second", Second},
    };
    return json.Dump();
}

int CrusherLevelStatus::EatenCount() const
{
    // Everyone who ever appeared, minus those still alive: 12 spawned and 5 at the start with 7
    // alive makes 10 eaten.
    return Sum(SpawnedCount) + StartEnemyCount - SumAliveCount;
}

CrusherLevelStatus* CrusherLevelStatus::Instance()
{
    return current ? &*current : nullptr;
}

CrusherLevelStatus& CrusherLevelStatus::LoadStatus()
{
    const std::string stored = TinyPlayerData::CrusherLevelStatusJSON();
    current = Parse(stored);
    if (!current) {
        // An empty text just means that nothing has been saved yet, so only a text that failed to
        // parse is worth a warning.
        if (!stored.empty())
            engine::Log::Warning("[STATUS] The stored arena status is damaged; the arena starts afresh");
        // A new record has no earlier exit, so the present moment stands in and no time away is
        // counted.
        current.emplace().ExitTime = engine::Clock::LocalNow();
    }
    return *current;
}

void CrusherLevelStatus::SaveStatus(CrusherLevelStatus& status)
{
    // Stamped before the record is turned into text, so the stored copy carries this save's time.
    // Listeners are told last, once the new text has been handed over.
    StampTime(status);
    TinyPlayerData::SetCrusherLevelStatusJSON(status.ToJson());
    CustomDebug::Log("[STATUS] Status saved");
    OnStatusUpdated.Raise();
}

void CrusherLevelStatus::OnSpawnEnemy(int building)
{
    CrusherLevelStatus& status = current.value();
    // An index beyond the buildings throws here, before any counter has changed.
    ++status.SpawnedCount.at(building);
    ++status.SumAliveCount;
    ++status.AliveCount.at(building);
    // Comes before the save, so that the stored duration already reflects this spawn.
    RefreshEnemySpawnDelay(building);
    SaveStatus(status);
}

void CrusherLevelStatus::OnEatEnemy(int container)
{
    CrusherLevelStatus& status = current.value();
    --status.SumAliveCount;
    --status.AliveCount.at(container);
    SaveStatus(status);
    RefreshEnemySpawnDelay(container);
    // Needs the lowered alive total, from which EatenCount is worked out. For the last enemy,
    // OnAllEnemiesEaten is therefore raised before OnEnemyEaten.
    TryShowNextLevelPlatform();
    OnEnemyEaten.Raise();
}

void CrusherLevelStatus::RefreshEnemySpawnDelay(int container)
{
    CrusherLevelStatus& status = current.value();
    if (status.BuildingsCapacity.empty())
        return;
    // With three buildings, a zone's index of 4 becomes 2, the last building.
    const int k = engine::Clamp(container, 0, static_cast<int>(status.BuildingsCapacity.size()) - 1);
    const int capacity = status.BuildingsCapacity[k];
    status.LeftCount[k] = capacity - status.SpawnedCount[k];
    // Limited by both free places and remaining production. With capacity 10, 7 spawned and 4
    // alive, 6 places are free but 3 are left, so 3 can spawn; at a delay of 2 seconds that takes
    // 6.
    status.CanSpawn[k] = engine::Clamp(capacity - status.AliveCount[k], 0, status.LeftCount[k]);
    // A building that has produced more than its places can hold (its moving zone took the rest) has a negative
    // count left, and so nothing to fill: no time, rather than less than none.
    status.SpawnEnemiesDuration[k] = std::max(0.0f, status.BuildingsDelay[k] * static_cast<float>(status.CanSpawn[k]));
}

void CrusherLevelStatus::TryShowNextLevelPlatform()
{
    // Tests for equality and keeps no note of having fired, so each call made while the counts
    // match raises the event again.
    if (current.value().EatenCount() == current->MaxEnemyCount)
        OnAllEnemiesEaten.Raise();
}

void CrusherLevelStatus::SetBuildingState(BuildingState state, int building)
{
    current.value().BuildingStates.at(building) = state;
    SaveStatus(*current);
}

} // namespace game

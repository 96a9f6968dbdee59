/*
 * Computes progress from the current CrusherLevelStatus on each call and keeps no count of its
 * own; between Initialize and Dispose it passes status updates on as progress changes.
 */
#include "game/arena/ui/Missions.h"

#include "game/player/CrusherLevelStatus.h"

#include <fmt/format.h>

namespace game {

void EatAllEnemiesMission::Initialize()
{
    _subscriptions.Add(
        CrusherLevelStatus::OnStatusUpdated.Subscribe(this, &EatAllEnemiesMission::RaiseOnProgressChangedEvent));
}

void EatAllEnemiesMission::Dispose()
{
    _subscriptions.Clear();
}

bool EatAllEnemiesMission::IsCompleted() const
{
    const CrusherLevelStatus* status = CrusherLevelStatus::Instance();
    // Without a record the mission counts as open; 12 eaten of 12 completes it.
    return status && status->EatenCount() == status->MaxEnemyCount;
}

std::string EatAllEnemiesMission::GetProgressText() const
{
    const CrusherLevelStatus* status = CrusherLevelStatus::Instance();
    return status ? fmt::format("{}/<color=#ed5557>{}</color>", status->EatenCount(), status->MaxEnemyCount) : "";
}

} // namespace game

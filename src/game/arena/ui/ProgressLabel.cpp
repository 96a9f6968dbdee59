/*
 * Draws a building's spawn count and spawn timer; SetBuilding must precede SetState, which reads
 * the building's enemy type for the colour.
 */
#include "game/arena/ui/ProgressLabel.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "game/arena/level/EnemyContainer.h"

#include <fmt/format.h>

namespace game {

void ProgressLabel::SetBuilding(EnemyContainer& building)
{
    _building = building;
}

void ProgressLabel::SetState(int spawned, int max) const
{
    const std::string& color = _wiring.typeColors.at(static_cast<std::size_t>(_building->GetEnemyType()));
    _wiring.text->SetText(fmt::format("{}/<color={}>{}</color>", spawned, color, max));
}

void ProgressLabel::RestartTimer(float spawnDelay)
{
    _lastTimeSpawn = engine::Time::Now();
    _spawnDelay = spawnDelay;
}

void ProgressLabel::OnUpdate()
{
    if (!_building)
        return;
    // Subtracting before narrowing to float keeps short waits precise when the clock is large.
    const auto waited = static_cast<float>(engine::Time::Now() - _lastTimeSpawn);
    // With a delay of 3 seconds, 1.5 waited gives half a fill. A building without free places
    // shows a full one.
    _wiring.image->SetFillAmount(_building->HaveFreePlaces() ? engine::InverseLerp(0, _spawnDelay, waited) : 1);
}

} // namespace game

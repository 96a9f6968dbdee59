/*
 * Keeps a selling creature's mouth open by joining the selling flag to each food report, and finds
 * no food ahead while the creature is overweight.
 */
#include "game/arena/creature/CrusherCreatureTriggers.h"

#include "game/player/CrusherUpgradesConfig.h"

namespace game {

void CrusherCreatureTriggers::SetSelling(bool isSelling)
{
    // Stored first, because the handler called next reads it.
    _isSelling = isSelling;
    OnFoodInsideArea_Handler(isSelling);
}

void CrusherCreatureTriggers::OnFoodInsideArea_Handler(bool isShouldOpenMouth)
{
    CreatureTriggers::OnFoodInsideArea_Handler(isShouldOpenMouth || _isSelling);
}

bool CrusherSnakeFoodTrigger::IsFoodAhead() const
{
    return Overlaps(_head->Forward(), _head->Rotation()) && !CrusherUpgradesConfig::IsOverweight();
}

} // namespace game

/*
 * Gives a row of pillars and its road one colour, hands the pillars their health, and counts the
 * row as broken once a single pillar is destroyed.
 */
#include "game/run/pillars/SegmentController.h"

#include "engine/render/Material.h"
#include "game/run/pillars/HighScoreMarkController.h"
#include "game/run/pillars/PillarController.h"

namespace game {

namespace {
constexpr engine::PropertyId RIMLIGHT_COLOR = engine::PropertyId::RimlightColor;
}

bool SegmentController::IsBroken() const
{
    return std::ranges::any_of(_wiring.pillars, [](const PillarController* pillar) { return pillar->IsDestroyed(); });
}

void SegmentController::Initialize(int healthPoints, engine::Color color)
{
    SetColors(color);
    for (PillarController* pillar : _wiring.pillars)
        pillar->Initialize(healthPoints);
}

void SegmentController::SetColors(engine::Color color)
{
    // The first pillar supplies the material for the whole row, so the list must not be empty:
    // at(0) throws if it is. Handing out clones keeps a later change to one pillar's material off
    // the others.
    engine::Material material = _wiring.pillars.at(0)->Material();
    material.SetColor(RIMLIGHT_COLOR, color);
    for (PillarController* pillar : _wiring.pillars)
        pillar->SetMaterial(material.Clone());
    _wiring.road.SetColor(color);
}

HighScoreMarkController& SegmentController::SetHighScoreMark(const engine::Template& mark)
{
    return mark.Instantiate<HighScoreMarkController>(&HighScoreMarkRoot());
}

} // namespace game

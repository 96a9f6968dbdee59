/*
 * Reads the settings of the eating effect and builds a node scale effect from them, fitted to the
 * creature's type and length.
 */
#include "game/arena/stickmen/CrusherFood.h"

#include "engine/assets/Record.h"
#include "game/common/MathHelper.h"
#include "game/config/CreatureType.h"
#include "game/creature/model/NodesScaleEffect.h"

namespace game {

void EatEffectSettings::Read(engine::RecordReader& read)
{
    read("MaxEffectScale", MaxEffectScale);
    read("EffectDistance", EffectDistance);
}

void CrusherFood::Wiring::Read(engine::RecordReader& read)
{
    read.Required("scaleEffects", scaleEffects);
    read("minLength", minLength);
    read("maxLength", maxLength);
    read("effectSpeedMin", effectSpeedMin);
    read("effectSpeedMax", effectSpeedMax);
}

std::unique_ptr<INodesScaleEffect> CrusherFood::GetNodeScaleEffect(CreatureType type, float creatureLength) const
{
    // Every type that eats this food needs an entry in scaleEffects.
    const EatEffectSettings& settings = _wiring.scaleEffects.at(type);
    const float speed = MathHelper::Remap(_wiring.minLength, _wiring.maxLength, _wiring.effectSpeedMin,
                                          _wiring.effectSpeedMax, creatureLength);
    // Length over speed is the time to run along the body, and the effect takes its inverse:
    // length 15 at speed 6 takes 2.5 seconds, giving 0.4. The length must be above zero.
    return std::make_unique<NodesScaleEffect>(1 / (creatureLength / speed), settings.MaxEffectScale,
                                              settings.EffectDistance);
}

} // namespace game

/*
 * Reads a creature's tuning section by section and derives node counts and suction speed from it.
 * Lengths are configured as distances and turned into whole nodes through General.NodeDistance.
 * Enemy settings can replace part of the values after reading, and the derived results follow,
 * since they are computed on each call and not stored.
 */
#include "game/config/CreatureConfig.h"

#include "engine/assets/Assets.h"
#include "game/common/SimpleRect.h"
#include "game/config/EnemiesConfig.h"

namespace game {

int CreatureConfig::InitNodesCount() const
{
    // Rounds down: a length of 3 at a node distance of 0.4 is 7.5, hence 7 nodes. NodeDistance
    // must not be zero.
    return engine::FloorToInt(FirstLevelSettings.LengthForFirstLevel / General.NodeDistance);
}

int CreatureConfig::LengthForOneLevel() const
{
    // The same conversion for the growth of one level. A length shorter than NodeDistance gives 0
    // nodes.
    return engine::FloorToInt(General.LengthForOneLevel / General.NodeDistance);
}

float CreatureConfig::GetSuctionSpeed(float length) const
{
    // Clamped at both ends. With lengths 2 to 10 and speeds 1 to 5, a length of 4 is a quarter of
    // the way and gives 2.
    return MathHelper::Remap(FirstLevelSettings.LengthForFirstLevel, Body.MaxLength, Eating.MinSuctionSpeed,
                             Eating.MaxSuctionSpeed, length);
}

// Call this after Read, which would otherwise overwrite the values again. Node distance,
// first-level settings and eating speeds stay the creature's own.
void CreatureConfig::OverrideWithEnemySettings(const EnemiesConfig& other)
{
    General.LengthForOneLevel = other.LengthForTheOneLevel;
    General.WidthForOneLevel = other.WidthForTheOneLevel;
    // The enemy's width limit becomes the scale limit here, despite the different names.
    Body.MaxSnakeScale = other.MaxWidth;
    // This is also the upper end of the range in GetSuctionSpeed, so the top suction speed is now
    // reached at the enemy's maximum length.
    Body.MaxLength = other.MaxLength;
    Effect.WigglingDampingCurve = other.WigglingDampingCurve;
    Effect.WigglingFrequency = other.WigglingFrequency;
    Effect.WigglingAmplitude = other.WigglingAmplitude;
}

void GrowSettings::Read(engine::RecordReader& read)
{
    read("minSpeed", minSpeed);
    read("minNodesCount", minNodesCount);
    read("maxSpeed", maxSpeed);
    read("maxNodesCount", maxNodesCount);
}

void CreatureConfig::GeneralSection::Read(engine::RecordReader& read)
{
    read("DefaultLevel", DefaultLevel);
    read("NodeDistance", NodeDistance);
    read("LengthForOneLevel", LengthForOneLevel);
    read("WidthForOneLevel", WidthForOneLevel);
}

void CreatureConfig::FirstLevelSection::Read(engine::RecordReader& read)
{
    read("ScaleForTheFirstLevel", ScaleForTheFirstLevel);
    read("LengthForFirstLevel", LengthForFirstLevel);
}

void CreatureConfig::HeadSection::Read(engine::RecordReader& read)
{
    read("MinLookDirectionLerpSpeed", MinLookDirectionLerpSpeed);
    read("MaxLookLerpSpeed", MaxLookLerpSpeed);
    read("LookLerpThreshold", LookLerpThreshold);
    read("ScaleSpeed", ScaleSpeed);
    read("ScaleCurve", ScaleCurve);
    read("ShouldUseOldUpVectorResolver", ShouldUseOldUpVectorResolver);
}

void CreatureConfig::LimbsSection::Read(engine::RecordReader& read)
{
    // ScaleSpeed and LookLerpThreshold are keys of the head section too; the two sections hold
    // separate values.
    read("ScaleSpeed", ScaleSpeed);
    read("MinLookLerpSpeed", MinLookLerpSpeed);
    read("MaxLookLerpSpeed", MaxLookLerpSpeed);
    read("LookLerpThreshold", LookLerpThreshold);
    read("MaxScale", MaxScale);
}

void CreatureConfig::BodySection::Read(engine::RecordReader& read)
{
    read("Diameter", Diameter);
    read("NodesDistanceNormalizationDuration", NodesDistanceNormalizationDuration);
    read("MaxSnakeScale", MaxSnakeScale);
    read("MaxLength", MaxLength);
    read("BodyNodeScaleCurve", BodyNodeScaleCurve);
    read("XBodyScaleCurve", XBodyScaleCurve);
    read("YBodyScaleCurve", YBodyScaleCurve);
    read("BodyEndDampingCurve", BodyEndDampingCurve);
    read("BodyEndDampingLength", BodyEndDampingLength);
    read("EffectDampingLength", EffectDampingLength);
    // The key repeats the member's spelling, double n included, and must match the records letter
    // for letter.
    read("EffectDumpinngCurve", EffectDumpinngCurve);
    read("BodyNormalizationDuration", BodyNormalizationDuration);
    read("VerticesInNode", VerticesInNode);
    read("UvRect", UvRect);
    read("StrictSmoothSettings", StrictSmoothSettings);
    read("SmoothSettings", SmoothSettings);
    // Without a rectangle in the record, the default one stands in: the full 0 to 1 range on both
    // axes and no pattern map. After Read, UvRect is therefore not null.
    if (!UvRect)
        UvRect = std::make_shared<SimpleRect>();
}

void CreatureConfig::EffectSection::Read(engine::RecordReader& read)
{
    read("DefaultSwallowEffectScale", DefaultSwallowEffectScale);
    read("WigglingDampingCurve", WigglingDampingCurve);
    read("WigglingDumpingHeadDistance", WigglingDumpingHeadDistance);
    read("WigglingFrequency", WigglingFrequency);
    read("WigglingAmplitude", WigglingAmplitude);
}

void CreatureConfig::EatingSection::Read(engine::RecordReader& read)
{
    read("PartialBitePercent", PartialBitePercent);
    read("SuctionCurve", SuctionCurve);
    read("MinSuctionSpeed", MinSuctionSpeed);
    read("MaxSuctionSpeed", MaxSuctionSpeed);
}

void CreatureConfig::Read(engine::RecordReader& read)
{
    read("General", General);
    read("FirstLevelSettings", FirstLevelSettings);
    read("Head", Head);
    read("Limbs", Limbs);
    read("Body", Body);
    read("Effect", Effect);
    read("Eating", Eating);
    // Growth and reduction have separate settings, so tuning one leaves the other alone.
    read("GrowSpeedSettings", GrowSpeedSettings);
    read("ReductionSpeedSettings", ReductionSpeedSettings);
    read("InvincibilityAfterSlice", InvincibilityAfterSlice);
}

} // namespace game

/*
 * Holds the tuning of one creature as nested sections, each with its own Read, so a record can be
 * filled section by section. Sections are held by value, while assets such as the UV rectangle
 * hang on shared pointers. The small getters pass a length straight to a curve of the Body
 * section, and DiameterMultiplier turns the body's diameter into a scale. An enemy takes a copy of
 * the whole object and changes that copy with OverrideWithEnemySettings.
 */
#pragma once

#include "game/config/RemapSettings.h"

#include <memory>

namespace game {

// Forward declarations are enough here, since one type is used only by reference and the other
// only through a shared_ptr.
struct EnemiesConfig;
struct SimpleRect;

/// How fast a creature grows or shrinks, by the number of nodes.
struct GrowSettings {
    float minSpeed = 0;
    // Equal to maxNodesCount until Read fills both, so a default object has a range of zero width.
    float minNodesCount = 0;
    float maxSpeed = 0;
    float maxNodesCount = 0;

    void Read(engine::RecordReader& read);
};

/// A creature's size, growth, head, limbs, body, effects and eating. Lengths are in world units.
struct CreatureConfig {
    // The divisor in DiameterMultiplier, so it must stay nonzero.
    static constexpr float DEFAULT_DIAMETER = 2;

    struct GeneralSection {
        int DefaultLevel = 0;
        float NodeDistance = 0;
        float LengthForOneLevel = 5; ///< A world length, unlike CreatureConfig::LengthForOneLevel().
        float WidthForOneLevel = 0.1f;

        void Read(engine::RecordReader& read);
    } General;

    struct FirstLevelSection {
        float ScaleForTheFirstLevel = 0;
        float LengthForFirstLevel = 0;

        void Read(engine::RecordReader& read);
    } FirstLevelSettings;

    struct HeadSection {
        float MinLookDirectionLerpSpeed = 0;
        float MaxLookLerpSpeed = 0;
        float LookLerpThreshold = 0;
        float ScaleSpeed = 0;
        engine::Curve ScaleCurve;
        bool ShouldUseOldUpVectorResolver = false;

        void Read(engine::RecordReader& read);
    } Head;

    struct LimbsSection {
        float ScaleSpeed = 0;
        float MinLookLerpSpeed = 0;
        float MaxLookLerpSpeed = 0;
        float LookLerpThreshold = 0;
        float MaxScale = 4;

        void Read(engine::RecordReader& read);
    } Limbs;

    struct BodySection {
        float Diameter = 0;
        float NodesDistanceNormalizationDuration = 0;
        float MaxSnakeScale = 0;
        float MaxLength = 0;
        engine::Curve BodyNodeScaleCurve;
        engine::Curve XBodyScaleCurve;
        engine::Curve YBodyScaleCurve;
        engine::Curve BodyEndDampingCurve;
        float BodyEndDampingLength = 0;
        float EffectDampingLength = 0;
        engine::Curve EffectDumpinngCurve;
        float BodyNormalizationDuration = 0;
        int VerticesInNode = 0; ///< Of one ring of the mesh.
        // Copying a CreatureConfig copies this pointer, not the rectangle, so a change made
        // through one copy shows in the others.
        std::shared_ptr<SimpleRect> UvRect;
        RemapSettings StrictSmoothSettings;
        RemapSettings SmoothSettings;

        void Read(engine::RecordReader& read);
    } Body;

    struct EffectSection {
        float DefaultSwallowEffectScale = 0;
        engine::Curve WigglingDampingCurve;
        float WigglingDumpingHeadDistance = 0;
        float WigglingFrequency = 0;
        float WigglingAmplitude = 0;

        void Read(engine::RecordReader& read);
    } Effect;

    struct EatingSection {
        float PartialBitePercent = 0;
        engine::Curve SuctionCurve;
        float MinSuctionSpeed = 0;
        float MaxSuctionSpeed = 0;

        void Read(engine::RecordReader& read);
    } Eating;

    GrowSettings GrowSpeedSettings;
    GrowSettings ReductionSpeedSettings;
    float InvincibilityAfterSlice = 0; ///< Seconds.

    /// The nodes of a creature of level 1.
    int InitNodesCount() const;
    /// The nodes added by each level.
    int LengthForOneLevel() const;
    // The body's scale against the default diameter: a Diameter of 3 gives 3 / 2 = 1.5, and the
    // initial 0 gives 0.
    float DiameterMultiplier() const { return Body.Diameter / DEFAULT_DIAMETER; }

    // The length goes to the curve as it is, without clamping or scaling, so callers must pass it
    // in the units of the curve's axis.
    float GetXNodeScale(float lengthValue) const { return Body.XBodyScaleCurve.Evaluate(lengthValue); }
    float GetYNodeScale(float lengthValue) const { return Body.YBodyScaleCurve.Evaluate(lengthValue); }
    float GetBodyDampingCurve(float lengthValue) const { return Body.BodyEndDampingCurve.Evaluate(lengthValue); }
    // Reads a curve of the Body section, not of Effect.
    float GetEffectDampingValue(float lengthValue) const { return Body.EffectDumpinngCurve.Evaluate(lengthValue); }
    float GetSuctionSpeed(float length) const;

    /// For an enemy's own copy.
    void OverrideWithEnemySettings(const EnemiesConfig& other);

    void Read(engine::RecordReader& read);
};

} // namespace game

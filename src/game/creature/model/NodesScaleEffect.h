#pragma once

// Waves that travel along a body and widen the nodes they pass. Positions are relative, 0 at the head and 1 at the
// tail, and speeds are in body lengths per second.

#include <cstdint>

namespace game {

class INodesScaleEffect {
public:
    virtual ~INodesScaleEffect() = default;

    virtual bool IsComplete() const = 0;
    virtual float MaxPosition() const = 0;
    virtual float Speed() const = 0;
    /// The centre at the last evaluation; 0 before the first.
    virtual float Position() const = 0;
    virtual float MinPosition() const = 0;
    virtual void UpdateTime(float timeStep) = 0;
    virtual float GetEffectScale(float relativelyPosition) = 0;
    /// Pauses or resumes the wave where it is.
    virtual void SetActive(bool isActive) = 0;
    /// The key under which growth is bound to the effect.
    virtual std::int32_t GetHashCode() const = 0;
};

/// What all waves share: a centre that moves at a steady speed, and a reach on either side of it.
class TravellingScaleEffect : public INodesScaleEffect {
public:
    bool IsComplete() const override { return _isComplete; }
    float MaxPosition() const override { return _maxPosition; }
    float Speed() const override { return _speed; }
    float Position() const override { return _position; }
    float MinPosition() const override { return _minPosition; }
    void UpdateTime(float timeStep) override;
    void SetActive(bool isActive) override { _isActive = isActive; }
    /// Different for each effect.
    std::int32_t GetHashCode() const override { return _identity; }

protected:
    TravellingScaleEffect(float speed, float startPosition);
    void Locate(float reach);

    float _speed;
    float _startPosition;
    float _position = 0;
    float _minPosition = 0;
    float _maxPosition = 0;
    bool _isComplete = false;

private:
    std::int32_t _identity;
    float _workTime = 0;
    bool _isActive = true;
};

/// A morsel: a bulge, `effectDistance` long, that runs from head to tail.
class NodesScaleEffect : public TravellingScaleEffect {
public:
    NodesScaleEffect(float speed, float maxScale, float effectDistance);

    float GetEffectScale(float relativelyPosition) override;

protected:
    enum class Heading { ToTail, ToHead };
    NodesScaleEffect(Heading heading, float speed, float maxScale, float effectDistance);

private:
    Heading _heading;
    float _maxScale;
    float _effectDistance;
};

/// A projectile on its way out: the same bulge from tail to head.
class ReversedNodeScaleEffect final : public NodesScaleEffect {
public:
    ReversedNodeScaleEffect(float speed, float maxScale, float effectDistance)
        : NodesScaleEffect(Heading::ToHead, speed, maxScale, effectDistance)
    {}
};

/// A swallowed creature: a plateau with soft edges. Two of the same shape and speed are equal.
class SwallowScaleEffect final : public TravellingScaleEffect {
public:
    /// `snakeLength` is the victim's length as a share of the eater's.
    SwallowScaleEffect(float speed, float scale, float snakeLength);

    float GetEffectScale(float relativelyPosition) override;
    std::int32_t GetHashCode() const override;
    bool operator==(const SwallowScaleEffect& other) const;

private:
    float _scale;
    float _effectLength;
};

} // namespace game

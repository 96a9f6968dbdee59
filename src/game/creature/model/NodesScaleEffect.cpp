/*
 * Works out how much a travelling wave widens a node at a relative position. UpdateTime only
 * gathers time; the centre, its bounds and completion are refreshed in GetEffectScale, so a wave
 * that is not evaluated neither moves nor finishes. Morsels and projectiles form a peak that falls
 * off evenly on both sides, while a swallowed creature forms a plateau with sloping edges.
 */
#include "game/creature/model/NodesScaleEffect.h"

#include "engine/math/Math.h"

#include <bit>

namespace game {

namespace {

/// The head's own node is never widened, or the body would burst out of the head.
constexpr float HEAD_END = 0.01f;
constexpr float SCALE_SMOOTH_PERCENT = 0.07f;

std::int32_t NextIdentity()
{
    static std::uint32_t last = 0;
    return static_cast<std::int32_t>(++last);
}

} // namespace

TravellingScaleEffect::TravellingScaleEffect(float speed, float startPosition)
    : _speed(speed), _startPosition(startPosition), _identity(NextIdentity())
{}

void TravellingScaleEffect::UpdateTime(float timeStep)
{
    if (_isActive)
        _workTime += timeStep;
}

void TravellingScaleEffect::Locate(float reach)
{
    _position = _startPosition + _speed * _workTime;
    _minPosition = _position - reach;
    _maxPosition = _position + reach;
}

NodesScaleEffect::NodesScaleEffect(float speed, float maxScale, float effectDistance)
    : NodesScaleEffect(Heading::ToTail, speed, maxScale, effectDistance)
{}

// The wave starts just outside the body: with a length of 0.2 its centre begins at -0.1 when
// heading for the tail, or at 1.1 with the speed negated when heading for the head.
NodesScaleEffect::NodesScaleEffect(Heading heading, float speed, float maxScale, float effectDistance)
    : TravellingScaleEffect(heading == Heading::ToTail ? speed : -speed,
                            heading == Heading::ToTail ? -effectDistance / 2 : effectDistance / 2 + 1),
      _heading(heading), _maxScale(maxScale), _effectDistance(effectDistance)
{}

float NodesScaleEffect::GetEffectScale(float relativelyPosition)
{
    if (relativelyPosition < HEAD_END || _isComplete)
        return 1;

    const float reach = _effectDistance / 2;
    Locate(reach);
    // Clamping leaves Position at the body's end, and later calls return 1 without moving it.
    if (_heading == Heading::ToTail ? _position >= 1 : _position <= 0) {
        _position = engine::Clamp01(_position);
        _isComplete = true;
    }
    // A reach of zero must leave here, because the next line divides by it.
    if (reach <= 0 || relativelyPosition < _minPosition || relativelyPosition > _maxPosition)
        return 1;
    // With _maxScale 0.5, reach 0.1 and the centre at 0.5, a node at 0.55 gets 1 + 0.5 * (1 - 0.5)
    // = 1.25.
    return 1 + _maxScale * (1 - std::abs(relativelyPosition - _position) / reach);
}

SwallowScaleEffect::SwallowScaleEffect(float speed, float scale, float snakeLength)
    : TravellingScaleEffect(speed, -snakeLength / 2 * SCALE_SMOOTH_PERCENT - snakeLength / 2), _scale(scale),
      _effectLength(snakeLength / 2)
{}

float SwallowScaleEffect::GetEffectScale(float relativelyPosition)
{
    Locate(_effectLength);
    if (_position > _effectLength + 1 + _effectLength * SCALE_SMOOTH_PERCENT)
        _isComplete = true;
    if (relativelyPosition < HEAD_END)
        return 1;

    // Negative on the plateau, where the clamp gives the full _scale; 0.035 beyond either edge,
    // half of it is left.
    const float beyondPlateau = std::max(_minPosition - relativelyPosition, relativelyPosition - _maxPosition);
    return 1 + _scale * engine::Clamp01(1 - beyondPlateau / SCALE_SMOOTH_PERCENT);
}

std::int32_t SwallowScaleEffect::GetHashCode() const
{
    std::uint32_t hash = 0;
    // Zero and negative zero compare equal but differ in their bits, so both count as 0 here to
    // agree with operator==.
    for (const float value : {_speed, _scale, _effectLength, _startPosition})
        hash = hash * 397 ^ (value == 0 ? 0 : std::bit_cast<std::uint32_t>(value));
    return static_cast<std::int32_t>(hash);
}

bool SwallowScaleEffect::operator==(const SwallowScaleEffect& other) const
{
    return _speed == other._speed && _scale == other._scale && _effectLength == other._effectLength &&
           _startPosition == other._startPosition;
}

} // namespace game

/*
 * Computes easing curves from a single formula per family. Evaluate settles Linear and both ends
 * itself, then splits the Ease into a family and a direction by its position in the enum. In
 * supplies the accelerating form; the Out and InOut forms are mirrored from it, so the order of
 * the two enums must stay in step.
 */
#include "engine/tween/Ease.h"

#include "engine/math/Math.h"

namespace engine {

namespace {

/// After Linear, Ease lists these families in this order, each as In, Out and InOut.
enum class Family { Sine, Quad, Cubic, Quart, Expo, Back, Elastic, Bounce };

// Four parabolas of equal steepness. The first rises from 0 to 1, and each later one dips to its
// top value in the middle: at t = 1.5 / 2.75 the result is 0.75.
float BounceOut(float t)
{
    constexpr float STEEPNESS = 7.5625f, SPAN = 2.75f;
    const auto arc = [t](float middle, float top) {
        return STEEPNESS * (t - middle / SPAN) * (t - middle / SPAN) + top;
    };
    if (t < 1 / SPAN)
        return arc(0, 0);
    if (t < 2 / SPAN)
        return arc(1.5f, 0.75f);
    return t < 2.5f / SPAN ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

float In(Family family, float t, float overshoot = 1.70158f)
{
    switch (family) {
    case Family::Sine: return 1 - std::cos(t * PI / 2);
    case Family::Quad: return t * t;
    case Family::Cubic: return t * t * t;
    case Family::Quart: return t * t * t * t;
    // At t = 0 this is 2^-10 and not 0, one reason why Evaluate handles the ends before calling
    // In.
    case Family::Expo: return std::exp2(10 * (t - 1));
    case Family::Back: return t * t * ((overshoot + 1) * t - overshoot);
    case Family::Elastic: return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * PI / 0.3f);
    case Family::Bounce: return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Evaluate(Ease ease, float t)
{
    if (ease == Ease::Linear || t <= 0 || t >= 1)
        return Clamp01(t);

    // OutCubic has index 7: 7 / 3 = 2 selects Cubic, and the remainder 1 selects Out.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto family = static_cast<Family>(index / 3);
    if (index % 3 == 0)
        return In(family, t);
    if (index % 3 == 1)
        return 1 - In(family, 1 - t);
    constexpr float HALF_OVERSHOOT = 2.5949f; // Each half covers half the way, yet swings out as far.
    // InOutQuad gives 0.5 * 0.5 / 2 = 0.125 at t = 0.25, and the mirrored 0.875 at t = 0.75.
    return t < 0.5f ? In(family, 2 * t, HALF_OVERSHOOT) / 2 : 1 - In(family, 2 - 2 * t, HALF_OVERSHOOT) / 2;
}

} // namespace engine

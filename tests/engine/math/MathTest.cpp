/*
 * Pins down the conventions and edge cases of rotations, rounding, curves and random streams. The
 * rotation tests fix the handedness and the order of axes, then feed in directions with no clear
 * answer. The curve tests compare Evaluate with a plain cubic written out here, bit for bit. The
 * stream test runs two equal seeds side by side.
 */
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <set>

namespace engine {
namespace {

TEST(Math, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY)
{
    EXPECT_VECTOR_NEAR(Euler(0, 90, 0) * Vec::Forward, Vec::Right, 1e-6f);
    EXPECT_VECTOR_NEAR(Euler(90, 0, 0) * Vec::Forward, Vec::Down, 1e-6f);
    EXPECT_VECTOR_NEAR(Euler(0, 0, 90) * Vec::Right, Vec::Up, 1e-6f);
    // Followed in order: Z turns right to up, X turns up to forward, and Y turns forward to right
    // again. Another order would end elsewhere.
    EXPECT_VECTOR_NEAR(Euler(90, 90, 90) * Vec::Right, Vec::Right, 1e-6f);
}

TEST(Math, EulerAnglesReadBackInZeroTo360)
{
    EXPECT_VECTOR_NEAR(EulerAngles(Euler(-30, -45, 200)), Vector3(330, 315, 200), 1e-3f);
    // A tiny negative angle must not wrap to just under 360, hence the exact comparison with zero.
    EXPECT_EQ(EulerAngles(Euler(0, -1e-5f, 0)), Vec::Zero);
    // At 90 degrees of pitch, yaw and roll turn about the same axis, so other angles may come back
    // for the same rotation. The rotations are compared, not the numbers.
    for (const Vector3& angles : {Vector3(90, 40, 10), Vector3(-90, 40, 10), Vector3(120, 10, 20)})
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.05f);
}

TEST(Math, DegenerateDirectionsStayFinite)
{
    EXPECT_EQ(Normalize(Vector3(1e-5f, 0, 0)), Vec::Zero);
    EXPECT_EQ(LookRotation(Vec::Zero), Quaternion());
    // The up vector may be zero or parallel to the direction; the result must still face forward.
    for (const Vector3& forward : {Vec::Up, Vec::Down, Vec::Back, Normalize(Vector3(1, 2, 3))})
        for (const Vector3& up : {Vec::Up, Vec::Zero, forward})
            EXPECT_VECTOR_NEAR(LookRotation(forward, up) * Vec::Forward, forward, 1e-5f);

    // Opposite directions leave the turning axis open, and the engine goes by way of right. Length
    // is blended apart from direction: halfway from 1 to 3 is 2.
    EXPECT_VECTOR_NEAR(Slerp(Vec::Forward, Vec::Back * 3.0f, 0.5f), Vec::Right * 2.0f, 1e-5f);
    EXPECT_VECTOR_NEAR(Slerp(Vec::Zero, Vec::Up, 0.5f), Vec::Up * 0.5f, 1e-6f);
    // A weight of 7 is clamped to 1.
    EXPECT_VECTOR_NEAR(Slerp(Vec::Up, Vec::Down, 7), Vec::Down, 1e-5f);
}

TEST(Math, RoundsHalfToEvenAndConvertsSafely)
{
    for (const auto& [value, rounded] :
         {std::pair(0.5f, 0), {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}, {NAN, 0}, {1e20f, INT32_MAX}})
        EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(Curve, HoldsItsEndsAndNeverOvershootsWhenSmooth)
{
    const Curve smooth = Curve::Smooth({{0, 0}, {0.1f, 1}, {0.9f, 1.1f}, {1, 0}});
    for (int i = 0; i <= 100; ++i)
        EXPECT_LE(smooth.Evaluate(static_cast<float>(i) / 100), 1.1001f);
    EXPECT_FLOAT_EQ(smooth.Evaluate(0.1f), 1);

    // The keys are given out of order and must be sorted: at 1.5 the line from (1, 4) to (3, 0)
    // has fallen by a quarter of 4, to 3.
    const Curve linear = Curve::Linear({{3, 0}, {1, 4}});
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 3);
    EXPECT_EQ(linear.Evaluate(-5), 4);
    EXPECT_EQ(linear.Evaluate(9), 0);
    EXPECT_EQ(linear.Evaluate(NAN), 4);
}

/// The cubic between the keys, worked out whatever the keys hold.
float Cubic(const Curve& curve, float time)
{
    const std::vector<Curve::Key>& keys = curve.Keys();
    if (keys.empty())
        return 0;
    // Written as a negation so that NaN, which fails every comparison, takes the first key's
    // value.
    if (!(time > keys.front().time))
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // The time now lies strictly between the first and last key, so there is a key on both sides.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Curve::Key::time);
    const Curve::Key &a = next[-1], &b = *next;
    const float span = b.time - a.time;
    const float t = (time - a.time) / span, rest = 1 - t;
    return a.value + (b.value - a.value) * t * t * (3 - 2 * t) + span * t * rest * (a.outSlope * rest - b.inSlope * t);
}

TEST(Curve, GivesTheCubicToTheBitWhetherFlatOrNot)
{
    const float infinity = std::numeric_limits<float>::infinity();
    const std::pair<const char*, Curve> curves[] = {
        {"constant", Curve::Constant(2.5f)},
        {"constant zero", Curve::Constant(0)},
        {"constant minus zero", Curve::Constant(-0.0f)},
        {"linear minus zeros", Curve::Linear({{0, -0.0f}, {0.5f, -0.0f}, {1, -0.0f}})},
        {"smooth flat", Curve::Smooth({{-1, 3}, {0.2f, 3}, {7, 3}})},
        {"slopes of minus zero", Curve({{0, 1, -0.0f, -0.0f}, {2, 1, -0.0f, -0.0f}})},
        {"one key", Curve({{0.5f, -0.0f}})},
        {"a slope", Curve({{0, 1, 0, 0}, {1, 1, 1, 0}})},
        {"zero and minus zero", Curve::Linear({{0, 0}, {1, -0.0f}})},
        {"rising", Curve::Smooth({{0, 1}, {0.3f, 2}, {1, 2}})},
        {"endless", Curve({{-infinity, 4}, {1, 4}})},
    };
    for (const auto& [name, curve] : curves)
        for (const float time : {-2.0f, -1.0f, 0.0f, 1e-30f, 0.1f, 0.3f, 0.5f, 0.999999f, 1.0f, 2.0f, 9.0f, NAN}) {
            const float fast = curve.Evaluate(time), cubic = Cubic(curve, time);
            // Bits are compared because == would take 0 and -0 as equal and NaN as unequal to
            // itself. The "endless" curve gives NaN before time 1, as its span is infinite, so its
            // equal key values must not be taken as a shortcut there.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(fast), std::bit_cast<std::uint32_t>(cubic))
                << name << " at " << time;
        }
}

TEST(RandomStream, RepeatsBySeedAndExcludesTheUpperBound)
{
    RandomStream a(7), b(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int value = a.Range(-1, 3);
        EXPECT_EQ(value, b.Range(-1, 3));
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set{-1, 0, 1, 2}));
    // An empty range returns its bound.
    EXPECT_EQ(a.Range(5, 5), 5);
}

} // namespace
} // namespace engine

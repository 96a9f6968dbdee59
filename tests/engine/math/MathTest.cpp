#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

#include <set>

namespace engine {
namespace {

TEST(Math, SpaceIsLeftHandedAndEulerAnglesApplyZThenXThenY)
{
    EXPECT_VECTOR_NEAR(Euler(0, 90, 0) * Vec::Forward, Vec::Right, 1e-6f);
    EXPECT_VECTOR_NEAR(Euler(90, 0, 0) * Vec::Forward, Vec::Down, 1e-6f);
    EXPECT_VECTOR_NEAR(Euler(0, 0, 90) * Vec::Right, Vec::Up, 1e-6f);
    EXPECT_VECTOR_NEAR(Euler(90, 90, 90) * Vec::Right, Vec::Right, 1e-6f);
}

TEST(Math, EulerAnglesReadBackInZeroTo360)
{
    EXPECT_VECTOR_NEAR(EulerAngles(Euler(-30, -45, 200)), Vector3(330, 315, 200), 1e-3f);
    EXPECT_EQ(EulerAngles(Euler(0, -1e-5f, 0)), Vec::Zero);
    for (const Vector3& angles : {Vector3(90, 40, 10), Vector3(-90, 40, 10), Vector3(120, 10, 20)})
        EXPECT_LT(Angle(Euler(EulerAngles(Euler(angles))), Euler(angles)), 0.05f);
}

TEST(Math, DegenerateDirectionsStayFinite)
{
    EXPECT_EQ(Normalize(Vector3(1e-5f, 0, 0)), Vec::Zero);
    EXPECT_EQ(LookRotation(Vec::Zero), Quaternion());
    for (const Vector3& forward : {Vec::Up, Vec::Down, Vec::Back, Normalize(Vector3(1, 2, 3))})
        for (const Vector3& up : {Vec::Up, Vec::Zero, forward})
            EXPECT_VECTOR_NEAR(LookRotation(forward, up) * Vec::Forward, forward, 1e-5f);

    EXPECT_VECTOR_NEAR(Slerp(Vec::Forward, Vec::Back * 3.0f, 0.5f), Vec::Right * 2.0f, 1e-5f);
    EXPECT_VECTOR_NEAR(Slerp(Vec::Zero, Vec::Up, 0.5f), Vec::Up * 0.5f, 1e-6f);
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

    const Curve linear = Curve::Linear({{3, 0}, {1, 4}});
    EXPECT_FLOAT_EQ(linear.Evaluate(1.5f), 3);
    EXPECT_EQ(linear.Evaluate(-5), 4);
    EXPECT_EQ(linear.Evaluate(9), 0);
    EXPECT_EQ(linear.Evaluate(NAN), 4);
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
    EXPECT_EQ(a.Range(5, 5), 5);
}

} // namespace
} // namespace engine

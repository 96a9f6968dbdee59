/*
 * Lays a curve through three anchors and measures it by distance: ends, middle, even pace and the
 * way back from a point to its distance.
 */
#include "engine/spline/BezierPath.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using Splines = test::EngineTest;

TEST_F(Splines, APathPassesItsAnchorsAtAnEvenPaceAndHoldsItsEnds)
{
    GameObject& object = GameObject::Create("path");
    object.SetPosition({0, 1, 0});
    const auto& path = object.AddComponent<BezierPath>(std::vector<Vector3>{{0, 0, 0}, {3, 0, 4}, {0, 0, 8}});
    // The straight legs are 5 long each, so the curve must be a little over 10.
    EXPECT_NEAR(path.Length(), 10.3f, 0.3f);
    EXPECT_EQ(path.GetPointAtDistance(-1), Vector3(0, 1, 0));
    EXPECT_EQ(path.GetPointAtDistance(99), Vector3(0, 1, 8));
    EXPECT_VECTOR_NEAR(path.GetPointAtDistance(path.Length() / 2), Vector3(3, 1, 4), 1e-3f);
    EXPECT_VECTOR_NEAR(path.GetDirectionAtDistance(path.Length() / 2), Vec::Forward, 1e-3f);

    for (int i = 0; i < 20; ++i) {
        const float distance = static_cast<float>(i) / 2;
        const Vector3 point = path.GetPointAtDistance(distance);
        EXPECT_NEAR(Distance(point, path.GetPointAtDistance(distance + 0.1f)), 0.1f, 1e-3f);
        // The path lies flat at height 1, so lifting the point leaves its closest distance
        // unchanged.
        EXPECT_NEAR(path.GetClosestDistanceAlongPath(point + Vec::Up), distance, 1e-3f);
    }
}

} // namespace
} // namespace engine

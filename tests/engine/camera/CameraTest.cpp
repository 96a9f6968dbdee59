/*
 * Checks the camera's projection and the way the brain moves the eye between shots that follow one
 * target. The brain takes the view of the winning shot, blends or damps it, lets extensions change
 * it, places the camera and then sends its notice.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/input/Screen.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

class CameraTest : public test::EngineTest {
protected:
    VirtualCamera& AddShot(VirtualCamera::Wiring wiring)
    {
        wiring.follow = target;
        return GameObject::Create("Shot").AddComponent<VirtualCamera>(wiring);
    }

    GameObject& target = GameObject::Create("Target");
    GameObject& eye = GameObject::Create("Eye");
    Camera& camera = eye.AddComponent<Camera>();
    CameraBrain& brain = eye.AddComponent<CameraBrain>();
};

TEST_F(CameraTest, ScreenPointsAndRaysAgreeAndATallScreenSeesAsWide)
{
    eye.SetPosition({1, 8, -9});
    eye.SetEulerAngles({30, 10, 0});
    const Vector3 point(3, 1, 4), viewport = camera.WorldToViewportPoint(point);
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
    EXPECT_VECTOR_NEAR(ray.PointAt(Distance(ray.origin, point)), point, 1e-3f);
    // This point lies 11 units behind the eye, which a negative depth tells.
    EXPECT_LT(camera.WorldToViewportPoint({0, 8, -20}).z, 0);

    Screen::SetSize(540, 1260);
    EXPECT_NEAR(camera.WorldToViewportPoint(point).x, viewport.x, 1e-5f);
}

TEST_F(CameraTest, TheLatestShotTakesOverWithABlendBetweenMovingViews)
{
    VirtualCamera& first = AddShot({.followOffset = {0, 2, 0}});
    // Priority 1 ranks below the default, so the first shot wins although this one is later.
    AddShot({.followOffset = {0, 50, 0}, .priority = 1});
    Step();
    EXPECT_EQ(eye.Position(), Vector3(0, 2, 0));

    AddShot({.followOffset = {0, 6, 0}, .fieldOfView = 40});
    first.Host().SetActive(false);
    StepSeconds(0.25);
    target.SetPosition({0, 0, 10});
    StepSeconds(0.25);
    // Half way, y is (2 + 6) / 2 and the field of view (60 + 40) / 2. Both ends of the blend
    // follow the target, so z is the full 10.
    EXPECT_VECTOR_NEAR(eye.Position(), Vector3(0, 4, 10), 0.01f);
    EXPECT_NEAR(camera.FieldOfView(), 50, 0.01f);

    first.Host().SetActive(true);
    Step();
    EXPECT_NEAR(eye.Position().y, 4, 0.01f) << "an interrupted blend does not jump";

    first.Host().DestroyImmediate();
    Step();
    EXPECT_VECTOR_NEAR(eye.Position(), Vector3(0, 6, 10), 1e-4f) << " a destroyed shot is cut from";
}

TEST_F(CameraTest, DampingAndExtensionsActBeforeTheUpdatedNotice)
{
    struct Ceiling : CameraExtension {
        void PostProcess(CameraState& state) override { state.position.y = std::min(state.position.y, 5.0f); }
    };
    AddShot({.damping = {1, 0, 0}}).Host().AddComponent<Ceiling>();
    Vector3 noticed;
    CameraBrain::OnCameraUpdated.Subscribe(this, [&] { noticed = eye.Position(); });
    Step();

    target.SetPosition({100, 8, 3});
    Step();
    // Damping of 1 covers 99% of the way in a second of 60 steps: one step gives 100 * (1 -
    // 0.01^(1/60)), about 7.4. The ceiling cuts y from 8 to 5, and z is undamped.
    EXPECT_VECTOR_NEAR(noticed, Vector3(7.4f, 5, 3), 0.1f);
    Step(59);
    EXPECT_NEAR(noticed.x, 99, 0.01f);
}

} // namespace
} // namespace engine

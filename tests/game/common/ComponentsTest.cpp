/*
 * Checks small scene components one by one: input and button feedback, safe area, following,
 * cameras, clipping, frame rate and masking. A test builds the objects it needs, attaches the
 * component with its settings and steps the loop, since much of the work is done in the frame
 * updates and not at the call.
 */
#include "engine/camera/CameraBrain.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/GameTest.h"
#include "game/common/ButtonScaler.h"
#include "game/common/CanvasHelper.h"
#include "game/common/ClippingPlane.h"
#include "game/common/FrameRateCounter.h"
#include "game/common/LockCameraInBorders.h"
#include "game/common/MaskObject.h"
#include "game/common/UIDragAndDrop.h"
#include "game/run/level/CreativeCameraTools.h"
#include "game/services/TargetFollower.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Input;
using engine::Screen;
using engine::Vector2;
using engine::Vector3;
using Components = test::ServiceTest;

GameObject& AddFullScreenRect()
{
    return engine::AddRect(GameSceneReferences::UiRoot(), "Rect").Host();
}

TEST_F(Components, ADragGivesAtMostOneSwipeAgainstTheFinger)
{
    std::vector<SwipeDirection> swipes;
    auto& detector = AddFullScreenRect().AddComponent<UIDragAndDrop>();
    detector.OnActionSwipe.Subscribe(this, [&](SwipeDirection direction) { swipes.push_back(direction); });
    // A swipe is delivered during the drag, not at its end. The second move goes 10 percent
    // further, so a detector that fired at every move past its threshold would give two.
    const auto drag = [&](Vector2 travel) {
        swipes.clear();
        detector.OnBeginDrag({});
        detector.OnDrag({.position = travel});
        detector.OnDrag({.position = travel * 1.1f});
        detector.OnEndDrag({});
        EXPECT_LE(swipes.size(), 1u);
        return swipes.empty() ? SwipeDirection::None : swipes.front();
    };
    EXPECT_EQ(drag({-200, 10}), SwipeDirection::Right);
    EXPECT_EQ(drag({200, -10}), SwipeDirection::Left);
    EXPECT_EQ(drag({5, 130}), SwipeDirection::Down);
    EXPECT_EQ(drag({5, -130}), SwipeDirection::Up);
    EXPECT_EQ(drag({200, 200}), SwipeDirection::None);
    // The horizontal threshold is higher than the vertical one: a sideways drag of 130, and then
    // 143, gives nothing, while the same travel up or down is a swipe. An even diagonal has no
    // clear direction and gives none either.
    EXPECT_EQ(drag({130, 0}), SwipeDirection::None);
    detector.ActiveSwipe(false);
    EXPECT_EQ(drag({-200, 10}), SwipeDirection::None);
}

TEST_F(Components, AButtonSquashesUnderTheFingerEvenWhileTimeStands)
{
    GameObject& button = AddFullScreenRect();
    button.AddComponent<ButtonScaler>({.pointerDownScale = {0.8f, 0.6f}});
    // With the time scale at 0 the animation has to run on unscaled time, or the button would
    // never move. The z scale is expected to take the x value, 0.8.
    engine::Time::SetScale(0);
    Input::Press({100, 100});
    StepSeconds(0.3);
    EXPECT_VECTOR_NEAR(button.LocalScale(), Vector3(0.8f, 0.6f, 0.8f), 1e-4f);
    Input::Release();
    StepSeconds(0.3);
    EXPECT_VECTOR_NEAR(button.LocalScale(), engine::Vec::One, 1e-4f);
}

TEST_F(Components, TheSafeAreaFollowsTheScreenAndARotationIsNoChangeOfResolution)
{
    auto& safeArea = AddFullScreenRect().RequireComponent<engine::RectTransform>();
    GameSceneReferences::UiRoot().AddComponent<CanvasHelper>({safeArea});
    int rotations = 0, resizes = 0;
    CanvasHelper::onOrientationChange.Subscribe(this, [&] { ++rotations; });
    CanvasHelper::onResolutionChange.Subscribe(this, [&] { ++resizes; });
    // Lets the helper take in the starting size before it is changed.
    Step();

    Screen::SetSize(1080, 2400);
    Screen::SetSafeInsets({.top = 240, .bottom = 120});
    Step();
    // Anchors are fractions of the screen with y counted from below: 120 / 2400 = 0.05 at the
    // bottom and 1 - 240 / 2400 = 0.9 at the top.
    EXPECT_VECTOR_NEAR(Vector3(safeArea.AnchorMin(), 0), Vector3(0, 0.05f, 0), 1e-5f);
    EXPECT_VECTOR_NEAR(Vector3(safeArea.AnchorMax(), 0), Vector3(1, 0.9f, 0), 1e-5f);

    Screen::SetSize(2400, 1080);
    Step();
    // Two changes of size give one event of each kind, as swapping the sides counts as a rotation
    // alone.
    EXPECT_EQ(rotations, 1);
    EXPECT_EQ(resizes, 1);
    EXPECT_TRUE(CanvasHelper::IsLandscape());
}

TEST_F(Components, AFollowerTrailsOnItsOwnAxesUntilSwitchedOff)
{
    GameObject& target = GameObject::Create("Target");
    GameObject& object = GameObject::Create("Follower");
    auto& follower = object.AddComponent<TargetFollower>({.smoothSpeed = 30, .shouldFollowY = false});
    follower.Init(&target, {1, 1, 1});
    follower.EnableFollow(true);
    EXPECT_EQ(object.Position(), Vector3(1, 0, 1));

    target.SetPosition({0, 8, 8});
    Step();
    // At 60 frames a second a smooth speed of 30 covers 30 / 60 = half of the way per step. The
    // goal is z = 8 + 1 = 9, so z goes from 1 to 5; another step would reach 7, which is what
    // switching off must prevent. Y stays at 0 as it is not followed.
    EXPECT_VECTOR_NEAR(object.Position(), Vector3(1, 0, 5), 1e-4f);
    follower.EnableFollow(false);
    Step();
    EXPECT_VECTOR_NEAR(object.Position(), Vector3(1, 0, 5), 1e-4f);
}

TEST_F(Components, CameraToolsSwitchByKeyToACameraThatStaysInItsBorders)
{
    auto& first = GameObject::Create("First").AddComponent<engine::VirtualCamera>();
    auto& second = GameObject::Create("Second").AddComponent<engine::VirtualCamera>();
    second.Host().SetPosition({8, 8, 0});
    second.Host().AddComponent<LockCameraInBorders>({.xAxisBorders = {true, -5, 5}, .yAxisBorders = {false, -5, 5}});
    auto& tools = GameObject::Create("Level").AddComponent<CreativeCameraTools>(
        {.camerasSettings = {{1, first}, {2, second, 0.25f, engine::Key::Digit2}},
         .isEnabled = true,
         .startCameraIndex = 1});
    int changes = 0;
    tools.OnCameraChanged.Subscribe(this, [&] { ++changes; });
    EXPECT_FALSE(second.IsActiveAndEnabled());

    // Camera 1 is already the active one, so this must raise no event; the single change counted
    // below comes from the key.
    tools.ActivateCameraByIndex(1);
    Input::PressKey(engine::Key::Digit2);
    StepSeconds(0.5);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(first.IsActiveAndEnabled());
    // X is held to its border of 5, while y keeps its 8 because that axis has its borders switched
    // off.
    EXPECT_VECTOR_NEAR(engine::Camera::Main()->Host().Position(), Vector3(5, 8, 0), 1e-4f);
    EXPECT_THROW(tools.ActivateCameraByIndex(3), std::out_of_range);

    const engine::Ref unused = &GameObject::Create("Other").AddComponent<CreativeCameraTools>({.isEnabled = false});
    Step();
    // Tools that are not enabled remove themselves, and the reference turns false with them.
    EXPECT_FALSE(unused);
}

TEST_F(Components, TheClippingPlaneAndTheFrameRateAreWrittenAtTheStart)
{
    auto& renderer = GameObject::Create("Clipped").AddComponent<engine::MeshRenderer>();
    GameObject& plane = GameObject::Create("Plane");
    plane.SetPosition({1, 3, 0});
    plane.AddComponent<ClippingPlane>({.clippedObjects = {&renderer}});
    engine::Text& text = engine::AddText(GameSceneReferences::UiRoot(), "Rate", {}, "");
    text.Host().AddComponent<FrameRateCounter>({.refreshRate = 0.5f});
    Step();
    // The plane is stored as its normal and minus the dot product of normal and position: (0, 1,
    // 0) with (1, 3, 0) gives -3.
    EXPECT_EQ(renderer.GetPropertyBlock()->GetVector("_Plane"), engine::Vector4(0, 1, 0, -3));
    EXPECT_EQ(text.GetText(), "60");
}

TEST_F(Components, AMaskDelaysItsOwnObjectsAndNotOthersOfTheirMaterial)
{
    const auto material = std::make_shared<engine::Material>();
    const int usualQueue = material->RenderQueue();
    auto& masked = GameObject::Create("Masked").AddComponent<engine::MeshRenderer>();
    masked.SetMaterial(material);
    GameObject::Create("Mask").AddComponent<MaskObject>({.maskedObjects = {&masked.Host()}});
    Step();
    // The masked object must get a material of its own. Changing the queue on the shared one would
    // delay whatever else is drawn with it.
    EXPECT_EQ(masked.SharedMaterial()->RenderQueue(), 3002);
    EXPECT_EQ(material->RenderQueue(), usualQueue);
}

} // namespace
} // namespace game

/*
 * Follows the advertising balloons through a level and at its finish. Most tests launch the whole
 * game, move it on with play, loss or raised events, and then look at the balloon's activity,
 * place and scale. The consent and empty-channel cases change the device profile before the launch
 * and read the journal or the log instead.
 */
#include "device/Profile.h"
#include "engine/camera/Camera.h"
#include "engine/canvas/CanvasProbe.h"
#include "game/GameTest.h"
#include "game/run/balloons/AnzuBalloonController.h"
#include "game/run/balloons/AnzuBalloonControllerOnFinish.h"
#include "game/run/balloons/AnzuBalloonWaypoint.h"
#include "game/run/finish_path/LevelFinishController.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vector3;

class Balloons : public test::GameTest {
protected:
    // The viewport runs from 0 to 1 on both axes. The depth check is needed as well, because a
    // point behind the camera can also project into that square.
    static bool IsOnScreen(const GameObject& object)
    {
        const Vector3 point = engine::Camera::Main()->WorldToViewportPoint(object.Position());
        return point.z > 0 && engine::Rect{0, 0, 1, 1}.Contains(point);
    }
};

TEST_F(Balloons, TheLevelsOneKeepsInSightUntilTheFinishLine)
{
    LaunchToMenu();
    EXPECT_EQ(Journaled("consent", "InLevelAds").at(0).data["granted"], true);
    EXPECT_FALSE(Scene::FindComponent<AnzuBalloonController>());

    Play();
    StepSeconds(2);
    // This reference is used again after the next level has loaded, so the same balloon object has
    // to outlast the level it first appeared in.
    GameObject& balloon = Scene::FindComponent<AnzuBalloonController>()->Host();
    EXPECT_TRUE(IsOnScreen(balloon));
    EXPECT_TRUE(WasLogged("[ANZU] On playback started"));
    Level().FinishController().OnFinishLineEnter.Raise();
    StepSeconds(0.3);
    EXPECT_FALSE(balloon.IsActiveSelf());

    // The second picture is the narrow one.
    Lose();
    LoadNext();
    Play();
    const GameObject& envelope = balloon.Require("Envelope");
    // 208 / 256 is 0.8125, so the narrowing is 0.1875 and the envelope is expected at an x scale
    // of 1.1875.
    const float narrowing = 1 - 208.0f / 256;
    EXPECT_NEAR(envelope.LocalScale().x, 1 + narrowing, 1e-4f);
    Lose();
    EXPECT_FALSE(balloon.IsActiveSelf());
    // Hiding puts the scale back to exactly 1, so that one picture's correction does not carry
    // over to the next.
    EXPECT_EQ(envelope.LocalScale().x, 1);
}

TEST_F(Balloons, WhereTheConsentFormAppliesItsStringSpeaksForThePlayer)
{
    device::Profile::Set("consent_required", true);
    Launch();
    // The forms come one after the other, so each button is tapped until it is there before the
    // next is tried.
    for (const char* button : {"PrivacyAccept", "ConsentAccept"})
        ASSERT_TRUE(StepUntil([&] { return engine::CanvasProbe::Tap(button); })) << button;
    ASSERT_TRUE(ReachesMenu());
    // Without the form the same report says granted. Here the flag is false and the consent string
    // is passed on in its place.
    EXPECT_EQ(Journaled("consent", "InLevelAds").at(0).data,
              engine::Json::Parse(R"({"granted": false, "has_string": true})"));
}

TEST_F(Balloons, WithNoAdvertiserTheFallbackShows)
{
    device::Profile::Set("ad_fill", false);
    LaunchToMenu();
    Play();
    EXPECT_TRUE(WasLogged("[ANZU] On channel empty") && WasLogged("[ANZU] Showed fallback"));
}

TEST_F(Balloons, AFinishBalloonDropsInRisesAwayOrJoinsTheCamera)
{
    LaunchToMenu();
    auto& finish = dynamic_cast<LevelFinishController&>(Level().FinishController());
    GameObject& place = GameObject::Create("Waypoint");
    // Far out along x, so that a balloon turned by the camera's direction has a forward vector
    // almost parallel to that axis, and so that it cannot be in view by chance later.
    place.SetPosition({100, 0, 0});
    auto& balloon = engine::Template(Constants::Paths::Common::ANZU_BALLON_ON_FINISH)
                        .Instantiate<AnzuBalloonControllerOnFinish>(&place);
    auto& waypoint = place.AddComponent<AnzuBalloonWaypoint>({balloon, 6});
    GameObject& object = balloon.Host();
    EXPECT_FALSE(object.IsActiveSelf());

    waypoint.TryActivateBalloon(finish);
    // The balloon starts at the waypoint's drop height of 6 above its parent and has settled at 0
    // after 0.6 seconds.
    EXPECT_EQ(object.LocalPosition().y, 6);
    StepSeconds(0.6);
    EXPECT_EQ(object.LocalPosition().y, 0);
    EXPECT_GT(object.Forward().x, 0.9f) << "its picture faces the camera";

    waypoint.TrySetBalloonOnFinishFollowCamera();
    StepSeconds(3);
    EXPECT_TRUE(IsOnScreen(object));
    // Called while the balloon follows the camera, so leaving has to work from that state too. It
    // is switched off only once the steps below have run.
    waypoint.TryDeactivateBalloon();
    StepSeconds(0.6);
    EXPECT_FALSE(object.IsActiveSelf());
}

} // namespace
} // namespace game

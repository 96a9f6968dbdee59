/*
 * Launches the game and checks what start-up waits for, shows, asks and records, on a first
 * launch, on a second one within the session and on an early quit. The preferences and the device
 * profile are set before a launch, and the journal then tells how often something was sent.
 */
#include "device/Notifications.h"
#include "device/Profile.h"
#include "engine/scene/Loop.h"
#include "game/GameTest.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/CoroutineRunnerService.h"
#include "sdk/core/Halvoren.h"

namespace game {
namespace {

using engine::Preferences;
using References = GameSceneReferences;
using StartUp = test::GameTest;

TEST_F(StartUp, AFirstLaunchWaitsForTheSdkThenAsksAndReportsOnce)
{
    // Without this key start-up must stay behind the loading canvas, and the permission request
    // must wait as well.
    Preferences::DeleteKey("HalvorenGDPR");
    Launch();
    EXPECT_FALSE(ReachesMenu(20));
    EXPECT_TRUE(References::LoadingCanvas().IsActiveSelf());
    EXPECT_TRUE(Journaled("request_permission").empty());

    Preferences::SetInt("HalvorenGDPR", 1);
    ASSERT_TRUE(ReachesMenu());
    EXPECT_FALSE(References::LoadingCanvas().IsActiveSelf() || References::MetaLoadingCanvas().IsActiveSelf());
    EXPECT_EQ(TinyPlayerData::NotificationRequestStatus(), 1);
    EXPECT_EQ(device::Notifications::Scheduled().size(), 2u);
    StepSeconds(1);
    EXPECT_EQ(Journaled("fbs_app_instance_id").size(), 1u);
    EXPECT_FALSE(TinyPlayerData::IsFirstSession());
}

TEST_F(StartUp, AReturnWithinTheSessionReusesWhatLastsAndShowsTheStagedLoader)
{
    device::Profile::Set("notification_answer", 2);
    // An intent on record stands for an opening by notification. It is still there at the second
    // launch, yet the click must be journaled once.
    device::Notifications::SetLastIntent({});
    LaunchToMenu();

    Launch();
    EXPECT_TRUE(References::MetaLoadingCanvas().IsActiveSelf());
    EXPECT_FALSE(References::LoadingCanvas().IsActiveSelf());
    ASSERT_TRUE(ReachesMenu());
    EXPECT_TRUE(StepUntil([] { return !References::MetaLoadingCanvas().IsActiveSelf(); }, 5));
    EXPECT_EQ(engine::Scene::FindComponents<CoroutineRunnerService>().size(), 1u);
    EXPECT_EQ(engine::Scene::FindComponents<engine::EventSystem>().size(), 1u);
    EXPECT_EQ(Journaled("request_permission").size(), 1u);
    EXPECT_EQ(Journaled("notification_click", "AppMetrica").size(), 1u);

    engine::Loop::Shutdown();
    // The two keys differ only in the case of their last letter, and the shutdown must leave only
    // SessionID behind.
    EXPECT_FALSE(Preferences::HasKey("SessionId"));
    EXPECT_TRUE(Preferences::HasKey("SessionID"));
}

TEST_F(StartUp, QuittingBeforeTheSdkIsReadyIsClean)
{
    Launch();
    Step();
    engine::Loop::Shutdown();
    EXPECT_FALSE(sdk::Halvoren::IsInitialized() || GameBootstrapper::Instance());
}

TEST_F(StartUp, OnlyRegainingTheFocusClearsTheShownReminders)
{
    LaunchToMenu();
    // Launching may itself clear reminders, so the test compares with this count instead of
    // expecting a fixed number.
    const std::size_t before = Journaled("cancel_displayed").size();
    engine::Application::SetFocus(false);
    EXPECT_EQ(Journaled("cancel_displayed").size(), before);
    engine::Application::SetFocus(true);
    EXPECT_EQ(Journaled("cancel_displayed").size(), before + 1);
}

class Permission : public test::GameTest, public testing::WithParamInterface<int> {};

TEST_P(Permission, IsAskedAgainOnlyAfterAPlainDenial)
{
    TinyPlayerData::SetNotificationRequestStatus(GetParam());
    LaunchToMenu();
    // Of the stored statuses 1, 2 and 3, only 2 leads to another request; the others must leave
    // the player alone.
    EXPECT_EQ(Journaled("request_permission").size(), GetParam() == 2 ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(StartUp, Permission, testing::Values(1, 2, 3));

} // namespace
} // namespace game

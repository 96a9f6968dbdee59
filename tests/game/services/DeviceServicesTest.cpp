/*
 * Checks three services that talk to the device: vibration, reminders and the network probe. Each
 * is set up without launching the game, gets its config or profile values first, and is judged by
 * what reaches the journal, the notification list or its event. Vibration and reminders run on the
 * simulated clock, while the probe talks to a real loopback server and needs real time.
 */
#include "device/Notifications.h"
#include "device/Profile.h"
#include "game/GameTest.h"
#include "game/config/NotificationConfig.h"
#include "game/player/GameSettingsManager.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/InternetReachabilityService.h"
#include "game/services/PushNotificationService.h"
#include "game/services/VibrationService.h"
#include "support/LoopbackServer.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using device::Notifications;
using engine::Clock;

class Vibration : public test::ServiceTest {
protected:
    Vibration()
    {
        // The last number is the least gap between two vibrations of that place, in milliseconds.
        // The service member already exists when this body runs, so Init is called by hand after
        // the places are set.
        _resources.GetGameConfig().VibrationConfig.VibrationPlaces = {
            {VibrationPlaceType::Blobs, device::HapticPreset::LightImpact, 100},
            {VibrationPlaceType::Gates, device::HapticPreset::HeavyImpact, 0}};
        _vibration.Init();
    }

    // Moves only the clock, without stepping the loop, and tells from the growth of the journal
    // whether a vibration was really played.
    bool PlaysAfter(double seconds, VibrationPlaceType place = VibrationPlaceType::Blobs)
    {
        const std::size_t before = Journaled("play").size();
        Clock::Advance(seconds);
        _vibration.Vibrate(place);
        return Journaled("play").size() > before;
    }

    VibrationService _vibration{_resources, _runner};
};

TEST_F(Vibration, EachPlaceKeepsItsOwnDelay)
{
    EXPECT_FALSE(PlaysAfter(0.06));
    // 0.06 and 0.04 seconds add up to the 100 ms needed, so the refused try before did not restart
    // the delay.
    EXPECT_TRUE(PlaysAfter(0.04));
    EXPECT_TRUE(PlaysAfter(0, VibrationPlaceType::Gates));
    // Whole seconds must count as well: the fraction of 50 ms alone would be too short.
    EXPECT_TRUE(PlaysAfter(1.05));
    // The last vibration now lies an hour in the future, which must not silence the place until
    // then.
    EXPECT_TRUE(PlaysAfter(-3600)) << "the clock was set back";
    EXPECT_FALSE(PlaysAfter(1, VibrationPlaceType::Hat)) << "not configured";
    GameSettingsManager::SetIsVibroEnabled(false);
    EXPECT_FALSE(PlaysAfter(1));
}

TEST_F(Vibration, AContinuousOneReplacesTheLastAndEndsByItself)
{
    _vibration.ContinuousVibrate(VibrationPlaceType::Gates, 10);
    // Follows before any step has run, so the first vibration gets no further than its opening
    // pulse, although it was asked to last 10 seconds.
    _vibration.ContinuousVibrate(VibrationPlaceType::Blobs, 0.55f);
    StepSeconds(2);
    EXPECT_EQ(Journaled("HeavyImpact").size(), 1u);
    // Five pulses fit 0.55 seconds at a gap of 100 ms; the rest of the 2 seconds stepped adds
    // none.
    EXPECT_EQ(Journaled("LightImpact").size(), 5u);
}

using Reminders = test::ServiceTest;

TEST_F(Reminders, NeedPermissionAndRotateThroughEachModesOwnTexts)
{
    _resources.GetGameConfig().NotificationConfig->Settings = {
        {GameType::Marovane, {.HourInterval = 2, .MinutesInterval = 5, .Notifications = {{"a"}, {"b"}, {"c"}}}},
        {GameType::Tessivol, {.MinutesInterval = 30, .Notifications = {{"w"}, {"x"}, {"y"}, {"z"}}}}};
    TinyPlayerData::SetNotificationShowCounter(6);
    auto& service = Add<PushNotificationService>(_resources);
    service.SetNotifications();
    EXPECT_TRUE(Notifications::Scheduled().empty());

    TinyPlayerData::SetNotificationRequestStatus(1);
    service.SetNotifications();
    // Repeated calls and a return to the game must replace the schedule: one entry per mode
    // remains.
    service.SetNotifications();
    service.OnApplicationFocus();
    const auto& scheduled = Notifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // The titles fit a counter of 7, one past the stored 6: 7 % 3 = 1 picks "b" and 7 % 4 = 3
    // picks "z". A counter of 6 would give "a" and "y".
    EXPECT_EQ(scheduled[0].title + scheduled[1].title, "bz");
    // 2 hours and 5 minutes make 125 minutes.
    EXPECT_EQ(scheduled[0].fireTime, Clock::LocalNow() + 125min);
    EXPECT_EQ(scheduled[1].repeatInterval, 30min);
}

using Reachability = test::ServiceTest;

TEST_F(Reachability, OnlyAnAnswerOf200CountsAndOnlyChangesAreRaised)
{
    // Keeps a proxy set in the environment from coming between the probe and the loopback server.
    setenv("no_proxy", "*", 1);
    // The second 200 changes nothing and is not raised. The 204 counts as unreachable although it
    // is a success code, so four answers make three changes.
    const test::LoopbackServer server({"HTTP/1.1 200 OK\r\n\r\n", "HTTP/1.1 200 OK\r\n\r\n",
                                       "HTTP/1.1 204 No Content\r\n\r\n", "HTTP/1.1 200 OK\r\n\r\n"});
    device::Profile::Set("probe_url", server.url);
    auto& service = Add<InternetReachabilityService>();
    std::vector<bool> changes;
    service.OnInternetReachabilityChanged.Subscribe(this, [&](bool isAvailable) { changes.push_back(isAvailable); });

    // The server answers in real time.
    StepUntil([&] {
        // Simulated steps pass almost at once; the short sleep gives the server real time to
        // answer between them.
        std::this_thread::sleep_for(5ms);
        return changes.size() == 3;
    });
    EXPECT_EQ(changes, (std::vector{true, false, true}));
}

} // namespace
} // namespace game

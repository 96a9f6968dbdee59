/*
 * Runs the SDK through its whole start-up and checks what happens before the privacy window is
 * accepted, in which order modules and vendors start, what the timing and device reports contain,
 * and how failures are absorbed. Start() goes through to a finished start-up, while tests that
 * must act during it call Create(), tap the buttons themselves and then wait with WaitForSdk().
 * Device properties and settings are changed beforehand to bring about a failure or a consent
 * form. The journal of vendor calls serves as the main evidence.
 */
#include "../SdkTest.h"
#include "engine/storage/Preferences.h"
#include "sdk/advertising/HalvorenAdvertising.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/CommonEvents.h"
#include "sdk/analytics/facebook/FacebookAnalyticsService.h"
#include "sdk/analytics/firebase/RemoteConfigService.h"
#include "sdk/core/ModulesInitializer.h"

#include <fmt/format.h>

namespace sdk {
namespace {

using test::Texts;

class StartUpTest : public test::SdkTest {
protected:
    /// The vendors in the order in which they were started.
    Texts StartedVendors() const
    {
        Texts vendors;
        // Naming no vendor gives the calls of all of them in the order they were made.
        for (const auto& entry : Calls({}, "init"))
            vendors.push_back(entry.vendor);
        return vendors;
    }

    // Keeps the order of the object, so the tests compare the order of the keys as well as their
    // names.
    static Texts KeysOf(const Json& object)
    {
        Texts keys;
        for (const auto& member : object.AsObject())
            keys.push_back(member.first);
        return keys;
    }
};

TEST_F(StartUpTest, NothingIsSentOrStartedBeforeTheWindowIsAccepted)
{
    Create();
    StepSeconds(1);
    // Both reports come too early. They must be dropped and not kept for later, as the last check
    // confirms.
    CommonEvents::NotifyLevelStart(1, "1");
    HalvorenAdvertising::DisplayBanner("menu");
    // Long enough for several heartbeats, had they been running.
    StepSeconds(90);

    // Only settings that stay on the device, and the question whether the consent form applies here.
    Texts calls;
    for (const auto& entry : journal)
        calls.push_back(entry.vendor + " " + entry.call);
    // The exact list is compared, so a new vendor call made before acceptance fails here.
    EXPECT_EQ(calls, (Texts{"AppsFlyer set_debug_logging", "AppsFlyer set_revenue_debug_logging", "AppsFlyer set_up",
                            "AppsFlyer enable_tcf_data_collection", "AdMob raise_events_on_main_thread",
                            "AdMob update_consent_information"}));
    EXPECT_FALSE(Halvoren::IsInitialized());

    Tap("Continue");
    ASSERT_TRUE(WaitForSdk());
    // Accepting the window releases the start event, and it is sent once.
    EXPECT_EQ(Names("OrvAnalytics", "event", "application_start").size(), 1u);
    EXPECT_EQ(Names({}, "event", "game_"), Texts());
}

TEST_F(StartUpTest, ModulesAndVendorsStartInOrderAndTheGameHearsOfItOnceAfterTheReport)
{
    Texts steps;
    Halvoren::OnInitializationStarted.Subscribe(this, [&] { steps.push_back("started"); });
    const engine::Object listener;
    engine::Log::OnMessage().Subscribe(&listener, [&](engine::Severity, std::string_view line) {
        // Picks the line that each module logs when its turn comes, which puts the modules into
        // the same list as the two SDK events.
        if (line.ends_with("Module Initialization"))
            steps.emplace_back(line);
    });
    // Checked inside the callback, because the game may rely on both at that moment: the SDK
    // counts as initialized, and the timing report has already gone out.
    Halvoren::OnInitialized.Subscribe(this, [&] {
        steps.push_back("initialized");
        EXPECT_TRUE(Halvoren::IsInitialized());
        EXPECT_FALSE(LastEvent("OrvAnalytics", "hv_sdk_init").IsNull());
    });
    Start();
    // Gives a second raise time to happen, which would add another entry to the steps.
    StepSeconds(2);

    EXPECT_EQ(steps,
              (Texts{"started", "Halvoren:I: PrivacyPolicyModule Initialization",
                     "Halvoren:I: AnalyticsModule Initialization", "Halvoren:I: AdvertisingModule Initialization",
                     "Halvoren:I: WebPresenterModule Initialization", "initialized"}));
    Texts vendors = StartedVendors();
    // Its place among the others is not part of this check, so it is taken out before comparing.
    std::erase(vendors, "AudienceNetwork");
    // Keeps the six analytics vendors. Those started after them are not compared here, and
    // AppLovin is counted separately.
    vendors.resize(6);
    EXPECT_EQ(vendors, (Texts{"AppMetrica", "AppsFlyer", "OrvAnalytics", "Firebase", "Facebook", "GameAnalytics"}));
    EXPECT_EQ(Calls("AppLovin", "init").size(), 1u);
    EXPECT_EQ(Calls("Facebook", "set_advertiser_tracking").at(0).data["value"], false);
    // The user id comes from AppsFlyer, which stands before this client in the order above.
    EXPECT_EQ(Calls("OrvAnalytics", "init").at(0).data["user_id"],
              engine::Preferences::GetString("AppsFlyer.InstallationId"));

    // The argument is null too, but the error is the one about modules being initialized already.
    EXPECT_FALSE(Halvoren::GetModulesInitializer()->AddInitializer(nullptr));
    EXPECT_TRUE(TakeError("Cannot add module initializer, when modules already initialized."));
}

TEST_F(StartUpTest, TheTimingReportKeepsThePlayersTimeApart)
{
    // Brings up a consent form after the privacy window, so the player is waited for twice.
    Device("consent_required", true);
    Create();
    // The player spends 3 on the window and then 2 on the form, which makes the 5 expected below.
    StepSeconds(3);
    Tap("Continue");
    StepSeconds(2);
    Tap("ConsentAccept");
    ASSERT_TRUE(WaitForSdk());

    const Json report = LastEvent("OrvAnalytics", "hv_sdk_init");
    const Json& modules = report["modules_info"];
    const Json& privacy = modules["PrivacyPolicyModule"];
    EXPECT_EQ(KeysOf(report), (Texts{"time_since_startup", "sdk_init_time", "sdk_init_time_no_user", "modules_info"}));
    EXPECT_EQ(KeysOf(modules),
              (Texts{"PrivacyPolicyModule", "AnalyticsModule", "AdvertisingModule", "WebPresenterModule"}));
    EXPECT_EQ(KeysOf(privacy), (Texts{"admob_consent_init_time", "admob_consent_form_load_time", "user_gdpr_time",
                                      "user_consent_time", "init_time", "init_time_no_user"}));
    // Not the order of starting, in which Firebase comes ahead of Facebook and GameAnalytics.
    EXPECT_EQ(KeysOf(modules["AnalyticsModule"]),
              (Texts{"AppMetrica", "AppsFlyer", "OrvAnalytics", "GameAnalytics", "Facebook", "Firebase", "init_time"}));

    const double waited = privacy["user_gdpr_time"].AsNumber() + privacy["user_consent_time"].AsNumber();
    // The wide tolerance leaves room for the steps between a tap and the next window.
    EXPECT_NEAR(waited, 5, 0.2);
    // The two totals may differ only by the waiting time. They come from the same measurements, so
    // the tolerance can be tight.
    EXPECT_NEAR(report["sdk_init_time"].AsNumber() - report["sdk_init_time_no_user"].AsNumber(), waited, 1e-3);
    EXPECT_NEAR(privacy["init_time"].AsNumber() - privacy["init_time_no_user"].AsNumber(), waited, 1e-3);
}

TEST_F(StartUpTest, AReturningPlayersReportsDescribeTheDeviceAndHoldNoWaitingTime)
{
    Start();
    // Searching the dumped text covers the nested modules too: no key with this ending may appear
    // at any depth.
    EXPECT_EQ(LastEvent("OrvAnalytics", "hv_sdk_init").Dump().find("no_user"), std::string::npos);

    const Json device = LastEvent("OrvAnalytics", "application_start");
    // Joined into one string, so that a missing, added or moved key fails the comparison.
    EXPECT_EQ(
        fmt::format("{}", fmt::join(KeysOf(device), " ")),
        "brand manufacturer model os api battery_level battery_status is_rooted is_emulator gpu_name gpu_vendor "
        "graphics_api gpu_is_multithreaded gpu_size cpu_name cpu_type cpu_vendor cpu_cores cpu_frequency_max "
        "cpu_frequency_min ram_free ram_total screen_orientation dpi screen_width screen_height brightness "
        "storage_main_free storage_main_total storage_sd_free storage_sd_total locale time time_zone conn_carrier "
        "conn_type headphones_plugged is_gdpr_zone engine_version sdk_version");
    // A selection of values. Most of them are sent as text, gpu_is_multithreaded included, while
    // is_rooted stays a bool and is_gdpr_zone a number. The total memory, 4294967296, is one more
    // than 32 bits can hold.
    const Json expected = Parse(R"({"battery_level":"0.85","is_rooted":false,"gpu_is_multithreaded":"False",
        "ram_total":"4294967296","screen_orientation":"Portrait","dpi":"240","screen_width":"540","brightness":"0.50",
        "time":"2024-03-09 12:00:00","conn_type":"ReachableViaLocalAreaNetwork","is_gdpr_zone":0,"sdk_version":"1.19.124"})");
    for (const auto& [key, value] : expected.AsObject())
        EXPECT_EQ(device[key], value) << key;
}

TEST_F(StartUpTest, FetchedValuesLieOverTheDefaults)
{
    // The values arrive as text and are converted on reading, "false" by GetBool and "3" by
    // GetLong.
    Device("remote_config", Parse(R"({"use_rewarded_waterfall":"false","lives":"3"})"));
    bool wasReadyWhenRaised = false;
    // Records the state at the moment of the event: a listener must be able to read values
    // straight away.
    RemoteConfigService::OnInitialized.Subscribe(this,
                                                 [&] { wasReadyWhenRaised = RemoteConfigService::IsConfigReady(); });
    Start();

    EXPECT_TRUE(wasReadyWhenRaised);
    EXPECT_EQ(Calls("RemoteConfig", "fetch").at(0).data["cache_seconds"], 0);
    // Not among the fetched values, so the default shows through. The rewarded one is true by
    // default and false once fetched.
    EXPECT_TRUE(RemoteConfigService::GetBool("use_interstitial_waterfall"));
    EXPECT_FALSE(RemoteConfigService::GetBool("use_rewarded_waterfall"));
    EXPECT_EQ(RemoteConfigService::GetLong("lives"), 3);
    // A key with neither a fetched value nor a default gives empty text.
    EXPECT_EQ(RemoteConfigService::GetString("unknown"), "");
}

/// Something that keeps the remote values away.
struct Mishap {
    const char* name;
    // Runs before Start(). Being a plain function pointer, it takes only lambdas that capture
    // nothing.
    void (*prepare)();
    // Errors expected in addition to the failed fetch, which every mishap causes.
    Texts errors;
};

void Fail(const char* vendor)
{
    // Writes to the device profile directly, because the mishaps below have no fixture at hand.
    device::Profile::Set("failing_vendors", engine::Json::Array{vendor});
}

class FailedFetchTest : public StartUpTest, public testing::WithParamInterface<Mishap> {};

TEST_P(FailedFetchTest, StillEndsInitializedOnTheDefaults)
{
    // Differs from the default on purpose: if the value still reads true at the end, nothing
    // fetched has been applied.
    Device("remote_config", Parse(R"({"use_rewarded_waterfall":"false"})"));
    GetParam().prepare();
    int initialized = 0;
    Halvoren::OnInitialized.Subscribe(this, [&] { ++initialized; });
    // The event stands for success alone, while IsConfigReady() also turns true when the defaults
    // have to do.
    RemoteConfigService::OnInitialized.Subscribe(this, [] { ADD_FAILURE() << "A failure was raised as a success"; });
    Start();
    // Leaves room for a late second raise, so that the count of one means something.
    Step(5);

    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(RemoteConfigService::IsConfigReady());
    EXPECT_TRUE(RemoteConfigService::GetBool("use_rewarded_waterfall"));
    EXPECT_TRUE(TakeError("[RemoteConfig] Fetching failed (Failure) reason: "));
    for (const std::string& error : GetParam().errors)
        EXPECT_TRUE(TakeError(error)) << error;
}

// The prefix is left empty, and the function at the end names each test after its mishap. The
// cases range from a missing network, through a failing vendor, to modules that are switched off
// altogether.
INSTANTIATE_TEST_SUITE_P(
    , FailedFetchTest,
    testing::Values(Mishap{"NoNetwork", [] { device::Profile::Set("online", false); }},
                    Mishap{"ActivationFails", [] { Fail("RemoteConfig"); }},
                    Mishap{"FirebaseFails",
                           [] { Fail("Firebase"); },
                           {"Could not resolve all Firebase dependencies: Unavailable",
                            "Service FirebaseAnalyticsService initialized with status Failed"}},
                    Mishap{"FirebaseOff", [] { Halvoren::GetSettings().AnalyticsSettings.IsFirebaseEnabled = false; }},
                    Mishap{"AnalyticsOff", [] { Halvoren::GetSettings().CoreSettings.IsAnalyticsEnabled = false; }},
                    Mishap{"AnalyticsAndAdsOff",
                           [] {
                               // With both modules off, the start-up still has to end and the
                               // config still has to become ready.
                               Halvoren::GetSettings().CoreSettings.IsAnalyticsEnabled = false;
                               Halvoren::GetSettings().CoreSettings.IsAdvertisingEnabled = false;
                           }}),
    [](const auto& info) { return info.param.name; });

TEST_F(StartUpTest, AFailedVendorIsLeftOutAndTheOthersWork)
{
    // Two analytics vendors and one from the advertising side fail in the same run.
    Device("failing_vendors", Json::Array{"Facebook", "Firebase", "AdMob"});
    Start();
    for (const char* error : {"Facebook SDK is not initialized", "with status Failed", "Firebase"})
        EXPECT_TRUE(TakeError(error)) << error;
    // A failed service is not handed out. Asking for it gives null and logs an error of its own.
    EXPECT_EQ(Resolve<IAnalyticsManager>()->GetService<FacebookAnalyticsService>(), nullptr);
    EXPECT_TRUE(TakeError("Service with type FacebookAnalyticsService is empty"));

    // Winning level 5 is a milestone, normally sent to Firebase as well as AppsFlyer, so it shows
    // that one gets it without the other.
    CommonEvents::NotifyLevelCompleted(5, "5", true);
    // Just past one heartbeat interval, which explains the count of one.
    StepSeconds(31);
    EXPECT_EQ(Names("AppsFlyer", "event"), Texts{"af_level_achieved5"});
    EXPECT_EQ(Names("OrvAnalytics", "event", "heartbeat").size(), 1u);
    EXPECT_EQ(Names("Firebase", "event"), Texts());
    // The failed vendor must not even be handed an event that it would then drop.
    EXPECT_EQ(Names("Firebase", "dropped"), Texts());
}

TEST_F(StartUpTest, APrivacyModuleThatThrowsEndsTheStartUpWithoutCountingAsAcceptance)
{
    // The window cannot be created from a template that does not exist, which makes the privacy
    // module throw.
    Settings().PrivacyPolicySettings.PrivacyPolicyPrefab = engine::Template("Halvoren/NoSuchWindow");
    Create();
    // The failure must not hold up the start-up, which still runs to its end.
    ASSERT_TRUE(WaitForSdk());
    CommonEvents::NotifyLevelStart(1, "1");
    // Longer than a heartbeat interval, so a running heartbeat would have shown up by now.
    StepSeconds(40);

    EXPECT_TRUE(TakeError("Halvoren/NoSuchWindow"));
    EXPECT_TRUE(TakeError("Fetching failed"));
    // No stored acceptance, so the failure does not pass for a yes. The checks that follow show
    // the effect: no vendor started, no event sent and nothing fetched.
    EXPECT_FALSE(engine::Preferences::HasKey("HalvorenGDPR"));
    EXPECT_EQ(StartedVendors(), Texts());
    EXPECT_EQ(Names({}, "event"), Texts());
    EXPECT_EQ(Calls("RemoteConfig", "fetch").size(), 0u);
    // The module that comes last is still initialized, although the first one threw.
    EXPECT_TRUE(Halvoren::GetModulesInitializer()->IsModuleInitialized(ModuleType::WebPresenter));
}

TEST_F(StartUpTest, ASecondSdkObjectDestroysItself)
{
    Create();
    const Halvoren* first = Halvoren::Instance();
    // Made while the first object is still waiting at its window, in the middle of the start-up.
    const engine::Ref second = engine::Template(Halvoren::TEMPLATE).Instantiate();
    Tap("Continue");
    ASSERT_TRUE(WaitForSdk());

    // The reference turns false once its object is gone.
    EXPECT_FALSE(second);
    EXPECT_EQ(Halvoren::Instance(), first);
    // A single call shows that the second object has not started the vendors again.
    EXPECT_EQ(Calls("AppMetrica", "init").size(), 1u);
    // The second object must be gone before it binds services, or the locator would have logged a
    // refused binding.
    EXPECT_FALSE(WasLogged("already binded"));
}

} // namespace
} // namespace sdk

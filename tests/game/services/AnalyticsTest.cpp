/*
 * Launches the game, sends reports and reads back from the journal what arrived, once with a
 * vendor that fails and once with an extra entry that clashes.
 */
#include "device/Profile.h"
#include "game/GameTest.h"
#include "game/services/analytics/HalvorenSDKExtensions.h"
#include "sdk/analytics/orv/OrvAnalyticsEvents.h"

namespace game {
namespace {

using Analytics = test::GameTest;

TEST_F(Analytics, AVendorThatFailsStopsNeitherTheGameNorTheOthersReports)
{
    // Set before the launch, so the vendor is already failing when the game starts.
    device::Profile::Set("failing_vendors", engine::Json::Array{"Firebase"});
    LaunchToMenu();
    HalvorenSDKExtensions::NotifyRewardSlotOpened(1);
    // An index out of range throws and reports nothing, which is why only one entry is found
    // below.
    EXPECT_THROW(HalvorenSDKExtensions::NotifyRewardSlotOpened(3), std::invalid_argument);
    StepSeconds(1);
    ASSERT_EQ(Journaled("chest_open").size(), 1u);
    // Slots are numbered from 1 in the report: index 1 becomes "slot_2".
    EXPECT_EQ(Journaled("chest_open")[0].data["slot_click"], "slot_2");
    EXPECT_TRUE(Journaled("fbs_app_instance_id").empty());
    EXPECT_TRUE(TakeError("Firebase"));
}

TEST_F(Analytics, AnExtraEntryNeverReplacesTheLevelNumber)
{
    LaunchToMenu();
    sdk::OrvAnalyticsEvents::NotifyLevelCompleted(4, false, {{"level_number", 99}, {"hat", "Cap"}});
    EXPECT_EQ(Journaled("game_fail_level").at(0).data, engine::Json::Parse(R"({"level_number": 4, "hat": "Cap"})"));
}

} // namespace
} // namespace game

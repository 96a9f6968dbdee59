/*
 * Turns game events into named reports with parameters and routes each to one vendor. The Notify
 * functions build the event, SendReportEvent picks AppMetrica, and Send deals with the state of
 * the SDK. The level achievement alone goes to AppsFlyer.
 */
#include "game/services/analytics/HalvorenSDKExtensions.h"

#include "game/common/Constants.h"
#include "game/common/CustomDebug.h"
#include "sdk/analytics/appmetrica/AppMetricaAnalyticsService.h"
#include "sdk/analytics/appsflyer/AppsFlyerAnalyticsService.h"
#include "sdk/core/Halvoren.h"

namespace game::HalvorenSDKExtensions {

namespace Events = Constants::AnalyticsEvents;
namespace Parameters = Constants::AnalyticsParameters;
namespace Values = Constants::AnalyticsValues;

namespace {

// Before initialisation it subscribes a call to itself, which then takes the second branch. The
// capture copies the name and properties, because the caller's arguments may be gone by then. A
// vendor that resolves to null loses the event silently.
template<class Vendor>
void Send(const std::string& name, const sdk::Parameters& properties)
{
    if (!sdk::Halvoren::IsInitialized())
        sdk::Halvoren::OnInitialized.Subscribe(engine::Owner::Forever(), [=] { Send<Vendor>(name, properties); });
    else if (Vendor* vendor = sdk::Resolve<Vendor>())
        vendor->SendEvent(name, properties);
}

// Shared by the start and completion events, which differ only in name.
void ReportMetaLevel(const char* name, int level)
{
    SendReportEvent(name, {{"level_number", level}});
    CustomDebug::Log("Send Event to AppMetrica {}: true level: {}", name, level);
}

} // namespace

void NotifyMetaLevelStarted(int level)
{
    ReportMetaLevel(Events::META_START_LEVEL, level);
}

void NotifyMetaLevelCompleted(int value)
{
    ReportMetaLevel(Events::META_COMPLETE_LEVEL, value);
}

void NotifyRewardSlotOpened(int slotIndex)
{
    constexpr std::array SLOTS{Values::SLOT_1, Values::SLOT_2, Values::SLOT_3};
    // Checked before the cast to an unsigned index, which would turn -1 into a huge number; index
    // 2 is the last accepted.
    if (slotIndex < 0 || slotIndex >= std::ssize(SLOTS))
        throw std::invalid_argument("Slot with provided index not found");
    const char* slot = SLOTS[static_cast<std::size_t>(slotIndex)];
    SendReportEvent(Events::CHEST_OPEN, {{Parameters::SLOT_CLICK, slot}});
    CustomDebug::Log("Send Event to AppMetrica {}: slot_click {}", Events::CHEST_OPEN, slot);
}

void NotifyLevelLoadFailed(int levelIndex)
{
    SendReportEvent(Events::LEVEL_LOAD_FAILED, {{Parameters::LEVEL_INDEX, levelIndex}});
    // Doubled braces print as single literal ones, so index 7 ends the line with the parameter's
    // name and 7 inside one pair of braces.
    CustomDebug::Log("Send Event to AppMetrica {}: {{{}, {}}}", Events::LEVEL_LOAD_FAILED, Parameters::LEVEL_INDEX,
                     levelIndex);
}

void NotifyLevelAchieved(int level, int levelScore)
{
    Send<sdk::AppsFlyerAnalyticsService>("af_level_achieved", {{"af_level", level}, {"af_score", levelScore}});
}

void NotifyPushNotificationClick()
{
    SendReportEvent(Events::NOTIFICATION_CLICK);
}

void SendReportEvent(const std::string& message, const sdk::Parameters& properties)
{
    Send<sdk::AppMetricaAnalyticsService>(message, properties);
}

} // namespace game::HalvorenSDKExtensions

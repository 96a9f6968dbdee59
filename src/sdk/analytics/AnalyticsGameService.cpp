/*
 * Relays the game's level and screen reports to the registered vendors and remembers the last
 * level won. Level reports go to the listeners first and then raise OnAnyEventSent, while screen
 * reports are just passed on. The heartbeat calls are handed to the heartbeat service, which is
 * looked up through the locator each time.
 */
#include "sdk/analytics/AnalyticsGameService.h"

#include "engine/storage/Preferences.h"
#include "sdk/analytics/AnalyticsManager.h"
#include "sdk/analytics/HeartbeatService.h"
#include "sdk/core/ServiceLocator.h"

namespace sdk {

namespace {

// Stored between runs; renaming the key would lose the last win of existing installations.
constexpr std::string_view LAST_COMPLETED_LEVEL_KEY = "CurrentNotifiedLevelCompleteKey";

} // namespace

IHeartbeatService& AnalyticsGameService::GetHeartbeatService() const
{
    // Needs a bound heartbeat service, since the result is dereferenced unchecked.
    return *_serviceLocator->Resolve<IHeartbeatService>();
}

bool AnalyticsGameService::IsLegacyEventSystemEnabled() const
{
    // Until the manager's settings are bound, this answers false.
    const auto* settings = _serviceLocator->Resolve<AnalyticsManagerSettings>();
    return settings && settings->UseLegacyEventSystem;
}

int AnalyticsGameService::LastNotifiedLevelCompleteValue() const
{
    return engine::Preferences::GetInt(LAST_COMPLETED_LEVEL_KEY);
}

void AnalyticsGameService::AddAnalyticsGame(std::shared_ptr<IAnalyticsGame> game)
{
    // A game service in the list would pass each report back to itself without end.
    if (!dynamic_cast<IAnalyticsGameService*>(game.get()))
        _analyticsGame.Add(std::move(game));
}

void AnalyticsGameService::AddAnalyticsHeartbeat(std::shared_ptr<IAnalyticsHeartbeats> heartbeats)
{
    GetHeartbeatService().RegisterHeartbeatListener(std::move(heartbeats));
}

void AnalyticsGameService::StartHeartbeatsCollecting()
{
    GetHeartbeatService().StartCollecting();
}

void AnalyticsGameService::NotifyLevelStart(int level, const std::string& levelId, const Parameters& data)
{
    _analyticsGame.Call(&IAnalyticsGame::NotifyLevelStart, level, levelId, data);
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::NotifyLevelContinue(int level, const std::string& levelId, const Parameters& data)
{
    _analyticsGame.Call(&IAnalyticsGame::NotifyLevelContinue, level, levelId, data);
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                                const Parameters& data)
{
    // Vendors have to hear of the win before it is stored. Were level 8 stored first, their test
    // for a level above the last one would compare 8 with 8 and drop the event.
    _analyticsGame.Call(&IAnalyticsGame::NotifyLevelCompleted, level, levelId, completed, data);
    // A loss leaves the value alone. A win overwrites it even with a lower level, so replaying
    // level 3 after level 9 stores 3.
    if (completed)
        engine::Preferences::SetInt(LAST_COMPLETED_LEVEL_KEY, level);
    // Raised last, so a handler that asks for the last completed level gets the new one.
    OnAnyEventSent.Raise();
}

void AnalyticsGameService::SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                                          const Parameters& data)
{
    _analyticsGame.Call(&IAnalyticsGame::SendScreenShow, screenName, levelNumber, data);
}

void AnalyticsGameService::SendScreenAction(const std::string& screenName, const std::string& actionName,
                                            std::optional<int> levelNumber, const Parameters& data)
{
    _analyticsGame.Call(&IAnalyticsGame::SendScreenAction, screenName, actionName, levelNumber, data);
}

} // namespace sdk

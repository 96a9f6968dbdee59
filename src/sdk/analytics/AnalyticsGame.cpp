/*
 * Turns level reports into vendor events, after filtering them by the vendor's Rules. The base
 * class decides whether a start or completion is sent and under which name, using the game
 * service's record of the last win. EveryLevelAnalyticsGame opens those rules fully, adds the
 * level's number and id to the data, and then hands starts and completions back to the base class.
 */
#include "sdk/analytics/AnalyticsGame.h"

#include "engine/core/TypeName.h"
#include "sdk/analytics/AnalyticsGameService.h"
#include "sdk/analytics/IAnalytics.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"
#include "sdk/core/Text.h"

namespace sdk {

bool AbstractAnalyticsGame::IsReported(int level) const
{
    // With NotifyEveryNEvent 5 and MaxNotifyLevel 20, levels 5, 10, 15 and 20 pass, and so does
    // level 0. NotifyEveryNEvent must not be 0, as it is the divisor.
    return level <= _rules.MaxNotifyLevel && level % _rules.NotifyEveryNEvent == 0;
}

void AbstractAnalyticsGame::NotifyLevelStart(int level, const std::string&, const Parameters& data)
{
    if (IsReported(level))
        _analytics.SendEvent(_rules.LevelStartEventName, data);
}

void AbstractAnalyticsGame::NotifyLevelCompleted(int level, const std::string&, bool completed, const Parameters& data)
{
    if (!IsReported(level) || (!completed && !_rules.IsSendFailedLevelEventsEnabled))
        return;
    // With level 7 stored as the last win, level 8 is sent and a replay of 7 is not. The test
    // covers failures too, when those are enabled. The service stores a new win only after this
    // call, so the level is compared with the win before it.
    if (_rules.IgnoreLastNotifiedLevelCompleteValue || _analyticsGameService.IsLegacyEventSystemEnabled() ||
        level > _analyticsGameService.LastNotifiedLevelCompleteValue())
        _analytics.SendEvent(GetLevelCompleteEventName(level, completed), data);
}

// The level is unused here but lets an override build names from it.
std::string AbstractAnalyticsGame::GetLevelCompleteEventName(int, bool completed) const
{
    return completed ? _rules.LevelCompleteEventName : _rules.LevelFailEventName;
}

EveryLevelAnalyticsGame::EveryLevelAnalyticsGame(IAnalyticsGameService& gameService, IAnalytics& analytics)
    : AbstractAnalyticsGame(gameService, analytics,
                            {.LevelStartEventName = "game_start_level",
                             .LevelCompleteEventName = "game_complete_level",
                             .LevelFailEventName = "game_fail_level",
                             .IsSendFailedLevelEventsEnabled = true,
                             .IgnoreLastNotifiedLevelCompleteValue = true})
{}

void EveryLevelAnalyticsGame::NotifyLevelStart(int level, const std::string& levelId, const Parameters& data)
{
    AbstractAnalyticsGame::NotifyLevelStart(level, levelId, LevelProperties(level, levelId, data));
}

void EveryLevelAnalyticsGame::NotifyLevelContinue(int level, const std::string& levelId, const Parameters& data)
{
    // Sent directly, so the base class's level limits do not apply to continuations.
    Analytics().SendEvent("game_continue_level", LevelProperties(level, levelId, data));
}

void EveryLevelAnalyticsGame::NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                                   const Parameters& data)
{
    AbstractAnalyticsGame::NotifyLevelCompleted(level, levelId, completed, LevelProperties(level, levelId, data));
}

Parameters EveryLevelAnalyticsGame::LevelProperties(int level, const std::string& levelId, const Parameters& data) const
{
    // A blank id is replaced by the number: level 12 gets the id "12". These two go in first, so
    // the game's data cannot replace them.
    Parameters properties{{LEVEL_NUMBER, level}, {"level_id", IsBlank(levelId) ? std::to_string(level) : levelId}};
    // A key that is already taken keeps its first value; the clash is logged under the name of the
    // object's actual class, and the other keys are still added.
    for (const auto& [key, value] : data)
        if (!properties.TryAdd(key, value))
            Halvoren::GetLogger().LogError(engine::TypeName(typeid(*this)) + " already contain key " + key);
    return properties;
}

} // namespace sdk

#pragma once

// What a game reports of its levels and screens, and the rules by which a vendor picks from it.

#include "sdk/core/Value.h"

#include <climits>
#include <optional>

namespace sdk {

class IAnalytics;
class IAnalyticsGameService;

class IAnalyticsGame {
public:
    virtual ~IAnalyticsGame() = default;

    virtual void NotifyLevelStart(int level, const std::string& levelId, const Parameters& data) = 0;
    virtual void NotifyLevelContinue(int level, const std::string& levelId, const Parameters& data) = 0;
    virtual void NotifyLevelCompleted(int level, const std::string& levelId, bool completed,
                                      const Parameters& data) = 0;
    virtual void SendScreenShow(const std::string& screenName, std::optional<int> levelNumber,
                                const Parameters& data) = 0;
    virtual void SendScreenAction(const std::string& screenName, const std::string& actionName,
                                  std::optional<int> levelNumber, const Parameters& data) = 0;
};

/// Base of every vendor's level reports.
class AbstractAnalyticsGame : public IAnalyticsGame {
public:
    struct Rules {
        std::string LevelStartEventName;
        std::string LevelCompleteEventName;
        std::string LevelFailEventName;
        int NotifyEveryNEvent = 1;
        int MaxNotifyLevel = INT_MAX;
        bool IsSendFailedLevelEventsEnabled = false;
        /// Otherwise, and without the legacy event system, only a level above the one last completed is reported.
        bool IgnoreLastNotifiedLevelCompleteValue = false;
    };

    void NotifyLevelStart(int level, const std::string& levelId, const Parameters& data) override;
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const Parameters& data) override;
    void NotifyLevelContinue(int, const std::string&, const Parameters&) override {}
    void SendScreenShow(const std::string&, std::optional<int>, const Parameters&) override {}
    void SendScreenAction(const std::string&, const std::string&, std::optional<int>, const Parameters&) override {}

protected:
    AbstractAnalyticsGame(IAnalyticsGameService& gameService, IAnalytics& analytics, Rules rules)
        : _analyticsGameService(gameService), _analytics(analytics), _rules(std::move(rules))
    {}

    virtual std::string GetLevelCompleteEventName(int level, bool completed) const;
    IAnalytics& Analytics() const { return _analytics; }

private:
    bool IsReported(int level) const;

    IAnalyticsGameService& _analyticsGameService;
    IAnalytics& _analytics;
    Rules _rules;
};

/// Base for the vendors that take every start, continuation, win and loss, with the level's number and id.
class EveryLevelAnalyticsGame : public AbstractAnalyticsGame {
public:
    EveryLevelAnalyticsGame(IAnalyticsGameService& gameService, IAnalytics& analytics);

    void NotifyLevelStart(int level, const std::string& levelId, const Parameters& data) override;
    void NotifyLevelContinue(int level, const std::string& levelId, const Parameters& data) override;
    void NotifyLevelCompleted(int level, const std::string& levelId, bool completed, const Parameters& data) override;

protected:
    static constexpr const char* LEVEL_NUMBER = "level_number";

private:
    Parameters LevelProperties(int level, const std::string& levelId, const Parameters& data) const;
};

} // namespace sdk

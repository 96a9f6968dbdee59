/*
 * Journals the analytics set-up calls and starts the service within Initialize, provided that the
 * configuration has keys.
 */
#include "vendors/GameAnalytics.h"
#include "vendors/stand_ins/StandIn.h"

namespace vendors {

namespace {

class GameAnalyticsStandIn final : public IGameAnalytics, StandIn {
public:
    GameAnalyticsStandIn() : StandIn("GameAnalytics") {}

    void SetInfoLogging(bool isOn) override { RecordSetting("set_info_logging", isOn); }

    void Initialize(const GameAnalyticsObject* configuration) override
    {
        // The null test comes first, so a missing configuration is journalled as not started
        // instead of being dereferenced.
        Record("init", {}, {{"started", Start(configuration && configuration->HasKeys())}});
    }

    void SubscribeIronSourceImpressions() override { Record("subscribe_impressions", "IronSource"); }
    void SubscribeMaxImpressions() override { Record("subscribe_impressions", "AppLovin"); }
};

} // namespace

IGameAnalytics& GameAnalytics()
{
    static GameAnalyticsStandIn standIn;
    return standIn;
}

} // namespace vendors

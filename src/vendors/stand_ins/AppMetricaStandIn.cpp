/*
 * Takes the place of the analytics plugin by recording each call through StandIn, with Activate
 * starting it.
 */
#include "vendors/AppMetrica.h"
#include "vendors/stand_ins/StandIn.h"

namespace vendors {

namespace {

class AppMetricaStandIn final : public IAppMetrica, StandIn {
public:
    AppMetricaStandIn() : StandIn("AppMetrica") {}

    void Activate(const Configuration& configuration) override
    {
        Record("init", {}, {{"logging", configuration.isLogging}});
        // Start learns only whether there is a key; the key itself is not recorded.
        Start(!configuration.apiKey.empty());
    }

    void ReportEvent(const std::string& name) override { RecordEvent(name, {}); }
    void ReportEvent(const std::string& name, const std::string& json) override { RecordJsonEvent(name, json); }
    void SendEventsBuffer() override { Record("flush"); }
};

} // namespace

IAppMetrica& AppMetrica()
{
    static AppMetricaStandIn standIn;
    return standIn;
}

} // namespace vendors

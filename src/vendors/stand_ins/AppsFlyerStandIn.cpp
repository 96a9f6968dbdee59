/*
 * Plays the attribution plugin by recording calls and answering the conversion request itself.
 * InitSdk has to come before StartSdk, because it notes whether there is a key, and both StartSdk
 * and the conversion answer depend on that. The listener gets either a failure message or a JSON
 * text that describes an organic installation.
 */
#include "device/Reachability.h"
#include "engine/storage/Preferences.h"
#include "vendors/AppsFlyer.h"
#include "vendors/stand_ins/StandIn.h"

namespace vendors {

namespace {

/// Every installation is an organic one.
class AppsFlyerStandIn final : public IAppsFlyer, StandIn {
public:
    AppsFlyerStandIn() : StandIn("AppsFlyer") {}

    std::string PluginVersion() const override { return VERSION; }
    std::string RevenueConnectorVersion() const override { return VERSION; }
    void SetDebugLogging(bool isOn) override { RecordSetting("set_debug_logging", isOn); }
    void SetRevenueConnectorDebugLogging(bool isOn) override { RecordSetting("set_revenue_debug_logging", isOn); }
    void EnableTcfDataCollection() override { Record("enable_tcf_data_collection"); }
    void SetConsentForNonGdprUser() override { Record("set_non_gdpr_consent"); }
    void StartRevenueConnector() override { Record("start_revenue_connector"); }
    std::string DeviceId() override { return InstallationId(); }

    void InitSdk(const std::string& devKey, const std::string&, engine::Ref<IConversionListener> listener) override
    {
        Record("set_up");
        _hasKey = !devKey.empty();
        // The network, the key and the failure setting are looked at when the answer is delivered,
        // not when it is asked for.
        Answer(engine::Bind(listener, [this, listener] { DeliverConversion(*listener); }));
    }

    void StartSdk() override
    {
        Record("init");
        Start(_hasKey);
    }

    void SendEvent(const std::string& name, const EventValues& values) override
    {
        RecordEvent(name, {values.begin(), values.end()});
    }

    void LogAdRevenue(const std::string& network, RevenueMediation mediation, double revenue,
                      const std::string& currency) override
    {
        Record("ad_revenue", network,
               {{"mediation", engine::NameOf(mediation)}, {"revenue", revenue}, {"currency", currency}});
    }

private:
    void DeliverConversion(IConversionListener& listener) const
    {
        // Returns before the launch is noted, so after a failed first attempt the next success
        // still counts as the first launch.
        if (!device::IsOnline() || !_hasKey || IsSetToFail()) {
            listener.OnConversionDataFail("The attribution server cannot be reached");
            return;
        }
        constexpr std::string_view LAUNCHED_KEY = "AppsFlyer.HasLaunched";
        // Must be built before the key is written below: the first success finds no key and
        // reports a first launch, and later ones find it and report false.
        const Json conversion = Json::Object{{"af_status", "Organic"},
                                             {"af_message", "organic install"},
                                             {"is_first_launch", !engine::Preferences::HasKey(LAUNCHED_KEY)},
                                             {"advertising_id", "00000000-0000-0000-0000-000000000000"}};
        engine::Preferences::SetInt(LAUNCHED_KEY, 1);
        listener.OnConversionDataSuccess(conversion.Dump());
    }

    bool _hasKey = false;
};

} // namespace

IAppsFlyer& AppsFlyer()
{
    static AppsFlyerStandIn standIn;
    return standIn;
}

} // namespace vendors

/*
 * Journals the calls to two advertising services and tracks whether each has started. Both classes
 * inherit their own StandIn state, so one can be started while the other is set to fail. Facebook
 * starts in a deferred answer, AudienceNetwork within the Initialize call itself.
 */
#include "vendors/Facebook.h"
#include "vendors/stand_ins/StandIn.h"

namespace vendors {

namespace {

engine::Json::Object Describe(const DataProcessingOptions& options)
{
    return {{"options", engine::Json::Array(options.options.begin(), options.options.end())},
            {"country", options.country},
            {"state", options.state}};
}

class FacebookStandIn final : public IFacebook, StandIn {
public:
    FacebookStandIn() : StandIn("Facebook") {}

    void Initialize(std::function<void()> onCompleted) override
    {
        Record("init");
        // Until this answer runs, a first Initialize has not changed IsInitialized. onCompleted
        // carries no result and is called even when Start returns false, so a caller learns the
        // outcome from IsInitialized.
        Answer([this, onCompleted] {
            Start();
            onCompleted();
        });
    }

    bool IsInitialized() const override { return IsStarted(); }
    void SetDataProcessingOptions(const DataProcessingOptions& options) override
    {
        Record("set_data_processing_options", {}, Describe(options));
    }
    void SetAdvertiserTrackingEnabled(bool isOn) override { RecordSetting("set_advertiser_tracking", isOn); }
    void SetAdvertiserIdCollectionEnabled(bool isOn) override { RecordSetting("set_advertiser_id_collection", isOn); }
    void ActivateApp() override { Record("activate_app"); }
};

class AudienceNetworkStandIn final : public IAudienceNetwork, StandIn {
public:
    AudienceNetworkStandIn() : StandIn("AudienceNetwork") {}

    std::string BuildVersion() const override { return VERSION; }
    void SetDataProcessingOptions(const DataProcessingOptions& options) override
    {
        Record("set_data_processing_options", {}, Describe(options));
    }
    // There is no callback here, so the result of Start goes into the journal entry.
    void Initialize() override { Record("init", {}, {{"started", Start()}}); }
};

} // namespace

IFacebook& Facebook()
{
    static FacebookStandIn standIn;
    return standIn;
}

IAudienceNetwork& AudienceNetwork()
{
    static AudienceNetworkStandIn standIn;
    return standIn;
}

} // namespace vendors

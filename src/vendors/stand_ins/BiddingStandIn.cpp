/*
 * Plays the bidding plugin: settings are recorded, and each LoadAd is answered according to the
 * device profile. Initialize should come first, since a bid answered before the start is a
 * failure.
 */
#include "device/Profile.h"
#include "device/Reachability.h"
#include "vendors/Bidding.h"
#include "vendors/stand_ins/StandIn.h"

namespace vendors {

namespace {

/// Answers in time or too late, fails or stays silent, as the device profile's `bids` says.
class BiddingStandIn final : public IBidding, StandIn {
public:
    BiddingStandIn() : StandIn("Amazon") {}

    std::string NativeVersion() const override { return VERSION; }

    void Initialize(const std::string& appId) override
    {
        Record("init");
        Start(!appId.empty());
    }

    void EnableLogging(bool isOn) override { RecordSetting("enable_logging", isOn); }
    // Stores the setting and records it in one go, so that IsLocationEnabled can report it.
    void UseGeoLocation(bool isOn) override { RecordSetting("use_geo_location", _isLocationEnabled = isOn); }
    void SetMRAIDPolicy(const std::string& policy) override { RecordSetting("set_mraid_policy", policy); }
    void SetAdNetworkInfo(const std::string& network) override { RecordSetting("set_ad_network", network); }
    void SetMRAIDSupportedVersions(const std::vector<std::string>& versions) override
    {
        RecordSetting("set_mraid_versions", ListOf(versions));
    }
    bool IsInitialized() const override { return IsStarted(); }
    bool IsTestMode() const override { return true; }
    bool IsLocationEnabled() const override { return _isLocationEnabled; }

    void LoadAd(const BidRequest& request, std::function<void(const BidError&)> onFailure,
                std::function<void(const std::string&)> onSuccess) override
    {
        Record("bid", request.slotId,
               {{"kind", engine::NameOf(request.kind)}, {"width", request.width}, {"height", request.height}});
        // Read at the time of the request, so a later change of the profile affects only later
        // bids. The start and the network are checked when the answer runs.
        const device::BidBehaviour behaviour = device::Profile::Current().bids;
        // The request is recorded but neither callback is ever called, so the caller needs a time
        // limit of its own.
        if (behaviour == device::BidBehaviour::Silent)
            return;
        // Copies the request and both callbacks, since the caller's may be gone by the time of the
        // answer.
        const auto answer = [=, this] {
            // The first obstacle wins: offline with a failing profile, the error is 2 and not 3. A
            // late bid passes the same checks, so it can still succeed.
            if (!IsStarted())
                onFailure({1, "The bidder has not started"});
            else if (!device::IsOnline())
                onFailure({2, "No network"});
            else if (behaviour == device::BidBehaviour::Fail)
                onFailure({3, "No bid"});
            else
                onSuccess("bid-for-" + request.slotId);
        };
        Answer(answer, behaviour == device::BidBehaviour::Late ? LATE_SECONDS : LATENCY);
    }

private:
    static constexpr double LATE_SECONDS = 20;

    bool _isLocationEnabled = false;
};

} // namespace

IBidding& Bidding()
{
    static BiddingStandIn standIn;
    return standIn;
}

} // namespace vendors

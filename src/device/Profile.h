#pragma once

#include "engine/assets/Record.h"
#include "engine/core/Event.h"

namespace device {

/// `Late` is a bid that comes when nobody waits for it any more.
enum class BidBehaviour { Answer, Fail, Silent, Late };

/// How this machine and the vendors' stand-ins behave: assets/device.json, with any overrides laid over it.
struct Profile {
    bool online = true;
    std::string probeUrl;       ///< Where the reachability probe goes; blank for nowhere.
    int notificationAnswer = 1; ///< The status that the permission request ends in.
    bool consentRequired = false;
    bool storeReview = true;
    bool adFill = true;
    bool adDisplay = true;
    float adSeconds = 3;
    BidBehaviour bids = BidBehaviour::Answer;
    engine::Json remoteConfig = engine::Json::Object{};
    std::vector<std::string> failingVendors;
    std::array<int, 4> safeArea{}; ///< Insets in pixels: left, top, right, bottom.

    /// Whether the vendor of that service name is set to fail its start.
    bool IsFailing(std::string_view vendor) const;
    void Read(engine::RecordReader& read);

    static const Profile& Current();
    /// Lays the members of a JSON object over the current profile. Throws AssetError, naming `source`.
    static void Apply(const engine::Json& entries, const std::string& source);
    /// Changes one entry by its key in the file, such as "ad_fill".
    static void Set(const std::string& key, engine::Json value);
    static engine::Event<>& OnChanged();
};

} // namespace device

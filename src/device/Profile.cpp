/*
 * Holds the one current profile, which is read from the device asset at first use and then changed
 * in place by Apply. Set is Apply with a single entry. Listeners of OnChanged are told after the
 * new values and the screen's insets are in force.
 */
#include "device/Profile.h"

#include "engine/assets/Assets.h"
#include "engine/input/Screen.h"

namespace device {

namespace {

Profile& Mutable()
{
    static Profile profile = engine::Field(engine::Assets::ReadJson("device"), "device.json").As<Profile>();
    return profile;
}

} // namespace

void ReadValue(const engine::Field& field, BidBehaviour& value)
{
    constexpr std::string_view NAMES[] = {"answer", "fail", "silent", "late"}; // In the enumeration's order.
    // The position in the list is the enumeration's value: "silent" is found at index 2, which is
    // BidBehaviour::Silent. A new behaviour needs its name at the matching place.
    const auto* name = std::ranges::find(NAMES, field.Value().AsString());
    if (name == std::end(NAMES))
        field.Fail(R"(must be "answer", "fail", "silent" or "late")");
    value = static_cast<BidBehaviour>(name - NAMES);
}

bool Profile::IsFailing(std::string_view vendor) const
{
    return std::ranges::find(failingVendors, vendor) != failingVendors.end();
}

void Profile::Read(engine::RecordReader& read)
{
    read("online", online);
    read("probe_url", probeUrl);
    read("notification_answer", notificationAnswer);
    read("consent_required", consentRequired);
    read("store_review", storeReview);
    read("ad_fill", adFill);
    read("ad_display", adDisplay);
    read("ad_seconds", adSeconds);
    read("bids", bids);
    read("remote_config", remoteConfig);
    read("failing_vendors", failingVendors);
    read("safe_area", safeArea);
    if (!remoteConfig.IsObject())
        read.Fail("remote_config", "must be an object");
}

const Profile& Profile::Current()
{
    return Mutable();
}

void Profile::Apply(const engine::Json& entries, const std::string& source)
{
    // Reading into a copy leaves the current profile untouched when an entry is refused with an
    // exception.
    Profile changed = Current();
    ReadValue(engine::Field(entries, source), changed);
    Mutable() = changed;
    // Captures the copy by reference and converts its whole pixels to the floats that the screen
    // takes, in the order left, top, right, bottom.
    const auto inset = [&](std::size_t side) { return static_cast<float>(changed.safeArea[side]); };
    engine::Screen::SetSafeInsets({inset(0), inset(1), inset(2), inset(3)});
    OnChanged().Raise();
}

void Profile::Set(const std::string& key, engine::Json value)
{
    Apply(engine::Json::Object{{key, std::move(value)}}, "the device profile");
}

engine::Event<>& Profile::OnChanged()
{
    static engine::Event<> event;
    return event;
}

} // namespace device

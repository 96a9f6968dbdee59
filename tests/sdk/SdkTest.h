#pragma once

#include "device/Journal.h"
#include "device/Profile.h"
#include "engine/core/Time.h"
#include "sdk/core/Halvoren.h"
#include "sdk/settings/Settings.h"
#include "support/EngineTest.h"

namespace test {

using Texts = std::vector<std::string>;

/// Runs the real SDK object on the shipped settings, logging at the level Info, and keeps the journal. Change the
/// settings and the device profile before the first use of the locator.
class SdkTest : public EngineTest {
protected:
    using Json = engine::Json;

    SdkTest();

    static sdk::Settings& Settings() { return sdk::Halvoren::GetSettings(); }
    static void Device(const std::string& key, Json value) { device::Profile::Set(key, std::move(value)); }
    static Json Parse(std::string_view text) { return Json::Parse(text).value(); }

    /// Instantiates the SDK object.
    static void Create();
    /// Starts the SDK for a player who has accepted the terms, and waits until it is initialised.
    static void Start();
    static bool WaitForSdk();
    /// Waits for the button to be there, then taps it.
    static void Tap(const std::string& button);
    static bool CanTap(const std::string& button);
    static bool IsVisible(std::string_view text);

    /// The journal's entries of one vendor's call, or of every vendor's.
    std::vector<device::Journal::Entry> Calls(std::string_view vendor, std::string_view call) const;
    /// The names of those entries that begin with `prefix`.
    Texts Names(std::string_view vendor, std::string_view call, std::string_view prefix = {}) const;
    /// Each such event as "name {parameters}", so that their order and their kinds are compared too.
    Texts Events(std::string_view vendor, std::string_view prefix = {}) const;
    /// The parameters of the vendor's latest event of that name; null when there is none.
    Json LastEvent(std::string_view vendor, std::string_view name) const;

    std::vector<device::Journal::Entry> journal;
};

} // namespace test

namespace engine {
inline void PrintTo(const Json& json, std::ostream* out)
{
    *out << json.Dump();
}
} // namespace engine

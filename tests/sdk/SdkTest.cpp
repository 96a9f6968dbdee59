/*
 * Drives the SDK object inside the stepped engine and turns what its vendors were asked to do into
 * lists that tests can compare. The constructor pins the clock and subscribes to the journal
 * before anything is instantiated, so entries from the start are kept too. Start and Tap advance
 * the engine, while the queries step nothing and read either the canvas or the collected journal,
 * which Names, Events and LastEvent reach through Calls.
 */
#include "SdkTest.h"

#include "engine/canvas/CanvasProbe.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "sdk/Templates.h"

namespace test {

using device::Journal;
using engine::CanvasProbe;

SdkTest::SdkTest()
{
    using namespace std::chrono_literals;
    engine::Clock::Set(std::chrono::sys_days(2024y / 3 / 9) + 12h);
    engine::Log::SetConsoleSeverity(engine::Severity::Error);
    engine::Preferences::SetString(sdk::LoggingSettings::LOG_LEVEL_KEY, "Info");
    Journal::OnRecorded().Subscribe(this, [this](const Journal::Entry& entry) { journal.push_back(entry); });
    sdk::RegisterTemplates();
}

void SdkTest::Create()
{
    engine::Template(sdk::Halvoren::TEMPLATE).Instantiate();
}

void SdkTest::Start()
{
    // Stored before the object exists, since nothing here taps the terms away.
    engine::Preferences::SetInt("HalvorenGDPR", 1);
    Create();
    // A failed assertion returns from this helper alone; the calling test runs on.
    ASSERT_TRUE(WaitForSdk());
}

bool SdkTest::WaitForSdk()
{
    return StepUntil(sdk::Halvoren::IsInitialized, 5);
}

void SdkTest::Tap(const std::string& button)
{
    ASSERT_TRUE(StepUntil([&] { return CanTap(button); }, 10)) << button;
    CanvasProbe::Tap(button);
    Step(2);
}

bool SdkTest::CanTap(const std::string& button)
{
    return CanvasProbe::FindTappable(button).has_value();
}

bool SdkTest::IsVisible(std::string_view text)
{
    return std::ranges::any_of(CanvasProbe::VisibleTexts(),
                               [&](const std::string& visible) { return visible.find(text) != std::string::npos; });
}

std::vector<Journal::Entry> SdkTest::Calls(std::string_view vendor, std::string_view call) const
{
    std::vector<Journal::Entry> calls;
    // An empty vendor matches every entry, but the call must match exactly.
    for (const Journal::Entry& entry : journal)
        if ((vendor.empty() || entry.vendor == vendor) && entry.call == call)
            calls.push_back(entry);
    return calls;
}

Texts SdkTest::Names(std::string_view vendor, std::string_view call, std::string_view prefix) const
{
    Texts names;
    for (const Journal::Entry& entry : Calls(vendor, call))
        if (entry.name.starts_with(prefix))
            names.push_back(entry.name);
    return names;
}

Texts SdkTest::Events(std::string_view vendor, std::string_view prefix) const
{
    Texts events;
    for (const Journal::Entry& entry : Calls(vendor, "event"))
        if (entry.name.starts_with(prefix))
            events.push_back(entry.name + " " + entry.data.Dump());
    return events;
}

engine::Json SdkTest::LastEvent(std::string_view vendor, std::string_view name) const
{
    // Each match overwrites the one before, so the last recorded stays.
    Json data;
    for (const Journal::Entry& entry : Calls(vendor, "event"))
        if (entry.name == name)
            data = entry.data;
    return data;
}

} // namespace test

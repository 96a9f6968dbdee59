/*
 * Backs the vendor classes with journal entries, a started flag and delayed answers. The Record
 * variants all end in the device journal under the service name, and the same name selects a
 * failure in the device profile.
 */
#include "vendors/stand_ins/StandIn.h"

#include "device/DeviceInfo.h"
#include "device/Journal.h"
#include "device/Profile.h"
#include "engine/core/MainThread.h"
#include "engine/math/Random.h"
#include "engine/storage/Preferences.h"

#include <fmt/format.h>

namespace vendors {

using engine::Preferences;

void StandIn::Record(std::string call, std::string name, Json::Object data) const
{
    device::Journal::Record(_serviceName, std::move(call), std::move(name), std::move(data));
}

void StandIn::RecordSetting(std::string call, Json value) const
{
    Record(std::move(call), {}, {{"value", std::move(value)}});
}

void StandIn::RecordEvent(const std::string& name, Json::Object data) const
{
    Record(_isStarted ? "event" : "dropped", name, std::move(data));
}

void StandIn::RecordJsonEvent(const std::string& name, std::string_view json) const
{
    RecordEvent(name, Json::Parse(json).value_or(Json()).AsObject());
}

bool StandIn::Start(bool canStart)
{
    // Set anew by each call, so a later Start that fails also ends an earlier success.
    _isStarted = canStart && !IsSetToFail();
    return _isStarted;
}

bool StandIn::IsSetToFail() const
{
    return device::Profile::Current().IsFailing(_serviceName);
}

void StandIn::Answer(engine::Action answer, double seconds)
{
    engine::MainThread::PostAfter(engine::Owner::Forever(), seconds, std::move(answer));
}

std::string StandIn::InstallationId() const
{
    const std::string key = _serviceName + ".InstallationId";
    if (!Preferences::HasKey(key)) {
        // Made once and then read from Preferences, so a later session's number does not change
        // it. Mixing in the name gives each vendor its own seed: a session number of 7 and the
        // letters AB give 7 * 31 + 65 = 282, then 282 * 31 + 66 = 8808.
        auto seed = static_cast<std::uint64_t>(device::SessionId());
        for (const unsigned char letter : _serviceName)
            seed = seed * 31 + letter;
        Preferences::SetString(key, fmt::format("{:016x}", engine::RandomStream(seed).Next()));
    }
    return Preferences::GetString(key);
}

} // namespace vendors

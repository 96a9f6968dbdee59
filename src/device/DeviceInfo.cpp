/*
 * Supplies the fixed device description and a session id, drawn on first use unless one was set
 * before.
 */
#include "device/DeviceInfo.h"

#include <random>

namespace device {

namespace {

std::optional<std::int64_t> sessionId;

} // namespace

const DeviceInfo& DeviceInfo::Current()
{
    static const DeviceInfo INFO{.applicationVersion = MAROVANE_VERSION, .engineVersion = MAROVANE_VERSION};
    return INFO;
}

std::int64_t SessionId()
{
    if (!sessionId) {
        std::random_device entropy;
        // The range starts at 1, so a drawn id is never zero or negative.
        sessionId = std::uniform_int_distribution<std::int64_t>(1)(entropy);
    }
    return *sessionId;
}

void SetSessionId(std::int64_t id)
{
    sessionId = id;
}

} // namespace device

#pragma once

#include "engine/scene/Routine.h"

namespace sdk {

/// The system's question whether the app may track the player. Android has none, so nothing is ever bound here.
class IAttService {
public:
    virtual ~IAttService() = default;

    virtual bool IsTrackingEnabled() const = 0;
    virtual engine::Routine RequestAttAuthorization() = 0;
};

/// The bound service's answer; without one, tracking counts as disabled.
bool IsTrackingAuthorized();

} // namespace sdk

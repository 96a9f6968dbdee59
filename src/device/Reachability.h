#pragma once

#include "engine/core/Enum.h"

namespace device {

ENGINE_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);

/// The platform's own view of the network, which follows the profile's `online`.
NetworkReachability Reachability();
inline bool IsOnline()
{
    return Reachability() != NetworkReachability::NotReachable;
}

} // namespace device

/*
 * Turns the profile's online flag into local network or not reachable, never carrier data.
 */
#include "device/Reachability.h"

#include "device/Profile.h"

namespace device {

NetworkReachability Reachability()
{
    return Profile::Current().online ? NetworkReachability::ReachableViaLocalAreaNetwork
                                     : NetworkReachability::NotReachable;
}

} // namespace device

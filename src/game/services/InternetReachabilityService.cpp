/*
 * Runs one web request after another and raises an event when the answer differs from the last
 * one. Probe starts a request, Await posts itself until that is done, and then Probe is called
 * again.
 */
#include "game/services/InternetReachabilityService.h"

#include "device/Profile.h"
#include "device/WebRequest.h"
#include "engine/core/MainThread.h"
#include "game/common/CustomDebug.h"

namespace game {

namespace {
constexpr float TIMEOUT_SECONDS = 1;
constexpr int HTTP_OK = 200;
} // namespace

void InternetReachabilityService::Init()
{
    _isCancelled = false;
    Probe();
}

void InternetReachabilityService::Probe()
{
    const std::string& url = device::Profile::Current().probeUrl;
    // Dispose takes effect here: the loop ends because no further request is started.
    if (!_isCancelled && !url.empty())
        Await(std::make_shared<device::WebRequest>(url, TIMEOUT_SECONDS));
}

void InternetReachabilityService::Await(const std::shared_ptr<device::WebRequest>& request)
{
    // Not a routine: the load state stops all of those.
    engine::MainThread::Post(this, [this, request] {
        if (!request->IsDone()) {
            Await(request);
            return;
        }
        SetAvailable(request->GetResult() == device::WebRequest::Result::Success && request->ResponseCode() == HTTP_OK);
        Probe();
    });
}

void InternetReachabilityService::SetAvailable(bool isAvailable)
{
    // Stores the new state and compares the old one in one go, so repeated equal answers raise
    // nothing.
    if (std::exchange(_isAvailable, isAvailable) == isAvailable)
        return;
    OnInternetReachabilityChanged.Raise(isAvailable);
    CustomDebug::Log("[NET] Status changed: {}", isAvailable);
}

} // namespace game

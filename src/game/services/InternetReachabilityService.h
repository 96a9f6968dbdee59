#pragma once

#include "engine/core/Event.h"
#include "game/hub/IService.h"

namespace device {
class WebRequest;
}

namespace game {

/// Keeps asking the device profile's probe address whether the internet can be reached; with no address it asks nobody.
class InternetReachabilityService : public engine::Object, public IService {
public:
    engine::Event<bool> OnInternetReachabilityChanged;

    void Init() override;
    /// A probe under way still gives its answer.
    void Dispose() override { _isCancelled = true; }

    /// False until a probe has succeeded.
    bool IsAvailable() const { return _isAvailable; }

private:
    void Probe();
    void Await(const std::shared_ptr<device::WebRequest>& request);
    void SetAvailable(bool isAvailable);

    bool _isAvailable = false;
    bool _isCancelled = false;
};

} // namespace game

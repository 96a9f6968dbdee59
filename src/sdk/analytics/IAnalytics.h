#pragma once

#include "sdk/core/Initializable.h"
#include "sdk/core/Value.h"

namespace sdk {

/// One analytics vendor's service.
class IAnalytics : public virtual IInitializable {
public:
    virtual std::string_view ServiceName() const = 0;
    /// What is sent is also written to the SDK's log.
    virtual void SendEvent(const std::string& eventName, const Parameters& properties = {}) = 0;
};

} // namespace sdk

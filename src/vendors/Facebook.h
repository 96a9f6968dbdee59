#pragma once

// The vendor's analytics and its ad network, which are started apart.

#include <functional>
#include <string>
#include <vector>

namespace vendors {

struct DataProcessingOptions {
    std::vector<std::string> options;
    int country = 0;
    int state = 0;
};

class IFacebook {
public:
    virtual ~IFacebook() = default;

    /// Answers on the main thread, in a later step; IsInitialized then tells how it went.
    virtual void Initialize(std::function<void()> onCompleted) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetDataProcessingOptions(const DataProcessingOptions& options) = 0;
    virtual void SetAdvertiserTrackingEnabled(bool isEnabled) = 0;
    virtual void SetAdvertiserIdCollectionEnabled(bool isEnabled) = 0;
    virtual void ActivateApp() = 0;
};

class IAudienceNetwork {
public:
    virtual ~IAudienceNetwork() = default;

    virtual std::string BuildVersion() const = 0;
    virtual void SetDataProcessingOptions(const DataProcessingOptions& options) = 0;
    virtual void Initialize() = 0;
};

IFacebook& Facebook();
IAudienceNetwork& AudienceNetwork();

} // namespace vendors

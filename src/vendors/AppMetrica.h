#pragma once

#include <string>

namespace vendors {

/// An analytics vendor that takes an event's properties as JSON text.
class IAppMetrica {
public:
    struct Configuration {
        std::string apiKey;
        bool isLogging = false;
    };

    virtual ~IAppMetrica() = default;

    virtual void Activate(const Configuration& configuration) = 0;
    virtual void ReportEvent(const std::string& name) = 0;
    virtual void ReportEvent(const std::string& name, const std::string& json) = 0;
    /// Uploads what has been reported without waiting for more.
    virtual void SendEventsBuffer() = 0;
};

IAppMetrica& AppMetrica();

} // namespace vendors

#pragma once

#include "engine/core/Enum.h"

#include <cstdint>
#include <functional>
#include <span>
#include <variant>

namespace vendors {

ENGINE_ENUM(DependencyStatus, Available, Unavailable);
ENGINE_ENUM(FirebaseLogLevel, Debug, Warning, Error);

struct FirebaseParameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
};

/// The analytics vendor that also carries remote configuration. Answers come on the main thread, in a later step.
class IFirebase {
public:
    virtual ~IFirebase() = default;

    /// Checks for the platform's services that the vendor needs, and repairs them if it can.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void SetLogLevel(FirebaseLogLevel level) = 0;
    virtual void LogEvent(const std::string& name, std::span<const FirebaseParameter> parameters = {}) = 0;
    /// The id of this installation, or none when the vendor is not running.
    virtual void GetAppInstanceId(std::function<void(std::optional<std::string>)> onAnswered) = 0;
};

IFirebase& Firebase();

} // namespace vendors

#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"

namespace sdk {

/// How a service's start ended. Only `Success` makes it available, but any status counts as an answer.
ENGINE_ENUM(InitializationStatus, None, Success, Failed, Warning);

/// A service that is started once and answers inside that call or later.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    engine::Event<IInitializable&> OnServiceInitializationStart;
    engine::Event<IInitializable&, InitializationStatus> OnServiceInitialized;

    /// The smaller starts first.
    virtual int Priority() const = 0;
    virtual void Initialize(bool isTrackingEnabled) = 0;
};

/// Base of the vendors' services, which call its Initialize and then start their vendor.
class AbstractInitializable : public engine::Object, public virtual IInitializable {
public:
    void Initialize(bool /*isTrackingEnabled*/) override { OnServiceInitializationStart.Raise(*this); }

protected:
    void InvokeOnServiceInitialized(InitializationStatus status) { OnServiceInitialized.Raise(*this, status); }
};

} // namespace sdk

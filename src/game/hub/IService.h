#pragma once

namespace game {

/// A member of a mode's service hub.
class IService {
public:
    virtual ~IService() = default;

    /// Called once, in registration order, after every service of the hub has been registered.
    virtual void Init() {}
    /// Called in registration order when the scene ends.
    virtual void Dispose() {}
};

class IUpdateableService : public virtual IService {
public:
    /// Called once per step.
    virtual void Update() = 0;
};

class IFocusRequireableService : public virtual IService {
public:
    /// Called when the application regains the focus.
    virtual void OnApplicationFocus() = 0;
};

} // namespace game

#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Base of the screens that are made from the screens configuration instead of being part of the scene.
class ScreenBase : public engine::Component {
public:
    /// What the parameter must be is up to the screen, which ignores anything else.
    virtual void Init(engine::Object* /*parameter*/ = nullptr) {}
    virtual void Dispose() {}
};

} // namespace game

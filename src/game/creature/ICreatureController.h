#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"

namespace game {

/// Whatever drives a creature at the moment. The creature's component owns it and forwards its steps.
class ICreatureController : public engine::Object {
public:
    engine::Event<> OnCreatureDied;
    engine::Event<int> OnCreatureLevelChanged;

    virtual void Init() = 0;
    virtual void Dispose() = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
};

/// Where a creature on the track gets its steps from.
class ICreatureInputHandler {
public:
    virtual ~ICreatureInputHandler() = default;

    /// Writes this step's movement, and returns whether it is to be applied.
    virtual bool HandleInput(engine::Vector3& movement) = 0;
    virtual void SetActive(bool isActive) = 0;
};

} // namespace game

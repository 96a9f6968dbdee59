#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Makes objects draw after the mask that hides them.
class MaskObject : public engine::Component {
public:
    struct Wiring {
        std::vector<engine::Ref<engine::GameObject>> maskedObjects; ///< Each with a MeshRenderer.
    };
    explicit MaskObject(Wiring wiring) : _wiring(std::move(wiring)) {}

private:
    void OnStart() override;

    Wiring _wiring;
};

} // namespace game

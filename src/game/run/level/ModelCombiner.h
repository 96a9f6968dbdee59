#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Merges meshes that share a material into one when its object is created.
class ModelCombiner : public engine::Component {
public:
    /// The first mesh takes the others in, and their objects are deactivated.
    struct ObjList {
        std::vector<engine::Ref<engine::MeshRenderer>> MeshFilters;
    };
    struct Wiring {
        std::vector<ObjList> merges;
    };
    ModelCombiner() = default;
    explicit ModelCombiner(Wiring wiring) : _wiring(std::move(wiring)) {}

    const std::vector<ObjList>& Merges() const { return _wiring.merges; }
    /// For authoring: groups the one-material renderers on and below the object by their material.
    void GetChilds();
    static void Merge(ObjList& list);

private:
    void OnCreate() override;

    Wiring _wiring;
};

} // namespace game

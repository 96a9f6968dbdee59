#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class BezierPath;
}

namespace game {

/// For authoring: lays food at even distances along a curve.
class BlobsPathGenerator : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::BezierPath> path;
        engine::Template blobPrefab;
        float distanceBetweenNodes = 2;
    };
    explicit BlobsPathGenerator(Wiring wiring) : _wiring(std::move(wiring)) {}

    int BlobsCount() const;
    /// Replaces what the previous call laid.
    void Generate();

private:
    Wiring _wiring;
    std::vector<engine::Ref<engine::GameObject>> _blobsBuffer;
};

} // namespace game

/*
 * Lays prefabs along a curve. Generate destroys the earlier blobs, then steps from each position
 * to the next by finding its distance on the path and adding the spacing.
 */
#include "game/run/track/BlobsPathGenerator.h"

#include "engine/spline/BezierPath.h"

namespace game {

int BlobsPathGenerator::BlobsCount() const
{
    const float spacing = _wiring.distanceBetweenNodes;
    // A length of 11 with a spacing of 2 gives 5 blobs. A spacing of 0 or less gives none, which
    // avoids the division.
    return spacing > 0 ? engine::FloorToInt(_wiring.path->Length() / spacing) : 0;
}

void BlobsPathGenerator::Generate()
{
    for (engine::GameObject* blob : std::exchange(_blobsBuffer, {}))
        if (blob)
            blob->DestroyImmediate();

    const engine::BezierPath& path = *_wiring.path;
    engine::Vector3 position = path.GetPointAtDistance(0);
    for (int left = BlobsCount(); left > 0; --left) {
        _blobsBuffer.emplace_back(_wiring.blobPrefab.Instantiate(position, {}, &Host()));
        const float next = path.GetClosestDistanceAlongPath(position) + _wiring.distanceBetweenNodes;
        position = path.GetPointAtDistance(engine::Repeat(next, path.Length()));
    }
}

} // namespace game

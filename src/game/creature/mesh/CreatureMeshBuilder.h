#pragma once

#include "engine/core/Job.h"
#include "game/creature/mesh/GenerateMeshJob.h"

namespace engine {
class GameObject;
}

namespace game {

/// Runs a creature's mesh job on a worker between the update and the late update.
class CreatureMeshBuilder {
public:
    CreatureMeshBuilder(int verticesInNode, const SimpleRect& uvRect, float diameter, engine::GameObject& creature);

    /// Copies the nodes and schedules the job.
    void BuildMesh(const NodeList& nodes);
    /// Waits for the job and lends its buffers until the next BuildMesh. Null when nothing new was built.
    GenerateMeshJob* TryGetNewMesh();
    void Dispose();

private:
    engine::Ref<engine::GameObject> _creature;
    GenerateMeshJob _generateMeshJob;
    engine::Job _generateMeshJobHandle;
    bool _isDisposed = false;
};

} // namespace game

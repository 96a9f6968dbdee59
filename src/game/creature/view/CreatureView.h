#pragma once

#include "engine/scene/Routine.h"
#include "game/creature/model/Node.h"

#include <memory>
#include <string>

namespace engine {
class BlobShadow;
class GameObject;
class Material;
class Mesh;
class MeshRenderer;
class Template;
} // namespace engine

namespace game {

class CreatureHead;
class CreatureMeshBuilder;
class ICoroutineRunnerService;
class SnakeLevelPlaneController;
enum class HatType;
enum class ScaleChange;
struct CreatureConfig;

/// What is seen of one creature: the body's mesh, the head with its hat, and the pieces that a cut leaves behind.
class CreatureView : public engine::Object {
public:
    static constexpr const char* SLICED_PART_NAME = "SlicedPart";

    CreatureView(engine::GameObject& snake, std::shared_ptr<const CreatureConfig> creatureConfig,
                 ICoroutineRunnerService& coroutineRunner);
    ~CreatureView() override;

    void Initialize();
    /// Safe to call twice.
    void Dispose();

    CreatureHead& Head() const { return *_head; }
    engine::GameObject& HeadTransform() const;
    const std::shared_ptr<engine::Mesh>& Mesh() const { return _mesh; }
    bool UseHardHeadLookDirection() const;
    void SetUseHardHeadLookDirection(bool isHardLook);

    /// Schedules the mesh job and aims the head.
    void UpdateView(const NodeList& nodes, engine::Vector3 upVector, bool isRunning);
    void UpdateMesh(const NodeList& nodes);
    /// In the late update: waits for the job and shows its result.
    void ApplyMeshChanges();

    void MountHat(const engine::Template& hat, HatType hatType);
    void RemoveHat();
    void SetHeadTexture(const std::shared_ptr<engine::Material>& headMaterial);
    void SetMaterial(const std::shared_ptr<engine::Material>& bodyMaterial,
                     const std::shared_ptr<engine::Material>& headMaterial);
    /// A skin without a counter colour keeps the present one.
    void RefreshCounterColor(const std::string& skinKey);

    void SetRunAnimation(bool isRunning);
    void OpenMouth();
    void CloseMouth();
    void StartFail();
    /// Scales the head to the first level's scale plus `newScale`; eased unless forced.
    void SetHeadScaleLerp(float newScale, ScaleChange change);

    /// Leaves the body from that node on behind as an object of its own.
    void Slice(const NodeList& nodes, int startSlicedNodeIndex);

private:
    engine::Ref<engine::MeshRenderer> _snakeMeshRenderer;
    engine::Ref<engine::BlobShadow> _shadow; ///< Optional.
    std::shared_ptr<const CreatureConfig> _config;
    engine::Ref<ICoroutineRunnerService> _coroutineRunner;
    engine::Ref<engine::GameObject> _snake;
    engine::Ref<CreatureHead> _head;
    std::unique_ptr<CreatureMeshBuilder> _meshBuilder;
    float _defaultScale;
    std::shared_ptr<engine::Mesh> _mesh;
    engine::Ref<SnakeLevelPlaneController> _levelPlaneController;
    engine::RoutineHandle _scaleHeadCoroutine;
};

} // namespace game

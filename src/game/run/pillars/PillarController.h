#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
class Text;
} // namespace engine

namespace game {

class CollisionHandler;
class ConeBlendShapeController;
class ICoroutineRunnerService;

/// A pillar with hit points, which its fill shows. Bullets wear it down; broken, it pays coins and melts away.
class PillarController : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::GameObject> pillarModelRoot;
        engine::Ref<engine::MeshRenderer> pillarMeshRenderer;
        engine::Ref<CollisionHandler> collisionHandler;
        engine::Ref<engine::Text> healthPointsText;
        std::shared_ptr<engine::Material> material;
        std::vector<engine::Ref<engine::Collider>> colliders;
        std::vector<engine::Ref<engine::Collider>> gapColliders;
        engine::Ref<ConeBlendShapeController> coneBlendShapeController; ///< On an inactive object.
        float scaleDuration = 0.3f;
        float minFillAmount = 0; ///< At no hit points.
        float maxFillAmount = 1;
        float speed = 5; ///< A change of the fill takes 1 / speed seconds.
    };
    explicit PillarController(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The broken pillar has dissolved.
    engine::Event<> OnPillarDestroyed;

    const engine::Material& Material() const { return *_wiring.material; }
    int HealthPoints() const { return _healthPoints; }
    bool IsDestroyed() const { return _isDestroyed; }

    /// On a pillar that is still being built, it only sets the hit points and their label.
    void Initialize(int healthPoints);
    void SetMaterial(std::shared_ptr<engine::Material> material);
    void SetFill(float fill);
    void RefreshFill();
    void Refresh();
    void DisableColliders();

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnEnterTrigger_Handler(engine::Collider& other);
    float Fill() const;
    void Break();
    void ShrinkCone();
    engine::Routine Dissolve();
    engine::Routine Melt();

    Wiring _wiring;
    engine::Ref<ICoroutineRunnerService> _coroutineRunner;
    engine::RoutineHandle _dissolveRoutine;
    int _healthPoints = 0;
    int _maxHealth = 0;
    bool _canBeDestroyed = false;
    bool _isDestroyed = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game

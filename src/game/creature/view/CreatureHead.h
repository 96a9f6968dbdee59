#pragma once

#include "engine/scene/Component.h"
#include "game/creature/view/EasedLook.h"

namespace engine {
class Animator;
class MeshRenderer;
class Template;
} // namespace engine

namespace game {

class HatMounter;
enum class HatType;

/// The animated model at the front of a creature's tube. It turns after the first node and wears the hat.
class CreatureHead : public engine::Component {
public:
    struct Wiring {
        /// Stands for all the head's parts. Material slot 1 is the skin.
        engine::Ref<engine::MeshRenderer> headRenderers;
        engine::Ref<HatMounter> hatMounter;
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::GameObject> forwardEffectRoot;
        engine::Ref<engine::GameObject> upwardEffectRoot;
        engine::Ref<engine::GameObject> upwardRightEffectRoot;
        engine::Ref<engine::GameObject> bulletSpawnRoot;
    };
    explicit CreatureHead(Wiring wiring) : _wiring(std::move(wiring)) {}

    void Initialize(float minLookLerpSpeed, float maxLookLerpSpeed, float lookLerpThreshold);

    engine::MeshRenderer& HeadRenderers() const { return *_wiring.headRenderers; }
    engine::GameObject& ForwardEffectRoot() const { return *_wiring.forwardEffectRoot; }
    engine::GameObject& UpwardEffectRoot() const { return *_wiring.upwardEffectRoot; }
    engine::GameObject& UpwardRightEffectRoot() const { return *_wiring.upwardRightEffectRoot; }
    engine::GameObject& BulletSpawnRoot() const { return *_wiring.bulletSpawnRoot; }

    void SetLookDirection(engine::Vector3 direction, engine::Vector3 upVector) { _look.Aim(direction, upVector); }
    engine::Quaternion TargetLookRotation() const { return _look.Target(); }
    /// A hard look turns twice as fast.
    bool IsHardLookDirection() const { return _isHardLookDirection; }
    void SetHardLookDirection(bool isHardLook) { _isHardLookDirection = isHardLook; }

    void SetRunAnimation(bool isRunning);
    void OpenMouth();
    void CloseMouth();
    void SetScowling(bool isScowling);
    void StartFail();

    void MountHat(const engine::Template& hat, HatType hatType);
    void UnmountHat();

protected:
    virtual void UpdateLookDirection();

private:
    void OnUpdate() override { UpdateLookDirection(); }

    Wiring _wiring;
    EasedLook _look;
    bool _isHardLookDirection = false;
};

/// The arena's head, which faces its direction at once.
class CrusherCreatureHead final : public CreatureHead {
public:
    using CreatureHead::CreatureHead;

private:
    void UpdateLookDirection() override { Host().SetRotation(TargetLookRotation()); }
};

} // namespace game

#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveList.h"

namespace engine {

/// Plays a controller's clips on the named parts below its object. Parameters that the controller does not use are
/// ignored. It starts over each time it is enabled, keeping its bools and floats.
class Animator : public Component, public LiveList<Animator> {
public:
    /// A clip has passed one of its events.
    Event<const std::string&> OnAnimationEvent;

    explicit Animator(std::shared_ptr<const AnimatorController> controller);

    const AnimatorController& Controller() const { return *_controller; }

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// Stays set until a transition takes it.
    void SetTrigger(std::string_view name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    /// Changes to a clip from its start, whatever the transitions say. Throws when there is no such clip.
    void Play(std::string_view clip, float blendSeconds = 0, int layer = 0);
    /// The name of the clip that is playing or being blended in.
    const std::string& CurrentClip(int layer = 0) const;

    /// 0 holds the pose.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    /// For the interface, which moves on in slow motion.
    void SetUnscaledTime(bool isUnscaled) { _isUnscaled = isUnscaled; }

private:
    friend class Loop;

    /// An offset from the pose at rest.
    struct Pose {
        Vector3 move, rotate, scale = Vec::One;
    };
    struct Part {
        Ref<GameObject> object;
        Vector3 position, scale;
        Quaternion rotation;
        bool moves = false, rotates = false, scales = false;
        /// The last turn applied, in degrees, and the rotation that it gave: a part that holds still costs no sines.
        std::optional<Vector3> appliedTurn;
        Quaternion appliedRotation;
    };
    struct Layer {
        int clip = 0;
        float time = 0;
        bool hasEnded = false; ///< The last step reached the clip's end.
        float blendLeft = 0, blendLength = 0;
        std::vector<Pose> pose, blendFrom; ///< By part.
    };

    static void StepAll();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    bool IsSet(int parameter) const { return _parameters[parameter].value_or(0) != 0; }
    void Step(float seconds);
    void TakeTransition(Layer& layer, const AnimatorController::Layer& rules);
    void Enter(Layer& layer, int clip, float blendSeconds);
    void Advance(Layer& layer, float seconds);
    void Sample(Layer& layer) const;
    void ApplyPose();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<std::optional<float>> _parameters;
    std::vector<int> _usedTriggers;
    std::vector<Part> _parts;
    std::vector<Layer> _layers;
    float _speed = 1;
    bool _isUnscaled = false;
};

} // namespace engine

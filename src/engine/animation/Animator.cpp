/*
 * Plays keyframe clips on the parts of an object, in layers whose poses are combined. A step lets
 * each layer take at most one transition, clears the triggers that were used, moves each layer's
 * clip on and samples it into the layer's own pose, and at last lays the combined poses over the
 * rest pose that was recorded at creation. Clips, parts and parameters are known by their index in
 * the shared controller, so the vectors here must keep its sizes and order.
 */
#include "engine/animation/Animator.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"

#include <bit>
#include <cstdint>

namespace engine {

// The controller member is declared before the parameters, so it is already set when their number
// is read from it. Parameters begin without a value, which counts as false, or as a pace of 1 for
// a clip's speed.
Animator::Animator(std::shared_ptr<const AnimatorController> controller)
    : _controller(std::move(controller)), _parameters(_controller->parameters.size())
{
    for (const AnimatorController::Layer& rules : _controller->layers)
        _layers.push_back({.clip = rules.start, .pose = std::vector<Pose>(_controller->parts.size())});
}

bool Animator::GetBool(std::string_view name) const
{
    const int parameter = _controller->FindParameter(name);
    return parameter >= 0 && IsSet(parameter);
}

void Animator::SetFloat(std::string_view name, float value)
{
    if (const int parameter = _controller->FindParameter(name); parameter >= 0)
        _parameters[parameter] = value;
}

// The layer's pose is not sampled here, so the parts change in the next step. Triggers that are
// set stay set, and a transition may lead away from the clip in that same step.
void Animator::Play(std::string_view clip, float blendSeconds, int layer)
{
    const int index = _controller->FindClip(clip);
    if (index < 0)
        throw std::invalid_argument("The animator has no clip \"" + std::string(clip) + "\"");
    Enter(_layers.at(layer), index, blendSeconds);
}

const std::string& Animator::CurrentClip(int layer) const
{
    return _controller->clips[_layers.at(layer).clip].name;
}

void Animator::StepAll()
{
    // An animation event may enable or destroy any animator.
    static std::vector<Ref<Animator>> animators;
    // An animator that is enabled during the pass waits for the next one, and one that is disabled
    // or destroyed by an earlier animator's event is passed over by the check below.
    animators.assign(Live().begin(), Live().end());
    for (const Ref<Animator>& animator : animators)
        if (animator && animator->IsActiveAndEnabled())
            animator->Step(animator->_isUnscaled ? Time::STEP : Time::DeltaTime());
}

// Records the rest pose that later poses are offsets from, so it has to run before a clip moves
// anything.
void Animator::OnCreate()
{
    for (const std::string& name : _controller->parts) {
        Part& part = _parts.emplace_back();
        part.object = name.empty() ? &Host() : Host().Find(name);
        // A missing part keeps its slot with no object, since tracks find their part by index.
        if (!part.object) {
            Log::Error("{} has no part \"{}\" to animate", Host().Path(), name);
            continue;
        }
        part.position = part.object->LocalPosition();
        part.rotation = part.object->LocalRotation();
        part.scale = part.object->LocalScale();
    }
    // Only what some clip animates is ever written. A part with nothing but rotate tracks keeps
    // its position and scale free for other code.
    for (const AnimationClip& clip : _controller->clips) {
        for (const AnimationClip::Track& track : clip.tracks) {
            _parts[track.part].moves |= track.move.has_value();
            _parts[track.part].rotates |= track.rotate.has_value();
            _parts[track.part].scales |= track.scale.has_value();
        }
    }
}

// Starts the clip that the layer holds, which may be one that Play chose in the meantime. Sampling
// at once gives a transition in the first step a current pose to blend from.
void Animator::OnEnable()
{
    Join();
    for (Layer& layer : _layers) {
        Enter(layer, layer.clip, 0);
        Sample(layer);
    }
}

// A parameter counts as a trigger when some transition names it as one; those are cleared, and the
// rest keep their values.
void Animator::OnDisable()
{
    Leave();
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        _layers[i].clip = _controller->layers[i].start;
        for (const AnimatorController::Transition& transition : _controller->layers[i].transitions)
            if (transition.trigger >= 0)
                _parameters[transition.trigger].reset();
    }
}

void Animator::Step(float seconds)
{
    // Every layer sees a trigger before it is used up.
    _usedTriggers.clear();
    for (std::size_t i = 0; i < _layers.size(); ++i)
        TakeTransition(_layers[i], _controller->layers[i]);
    for (const int trigger : _usedTriggers)
        _parameters[trigger].reset();

    // A speed of 0 halts clips and blends, but the transitions above are still taken.
    for (Layer& layer : _layers) {
        Advance(layer, seconds * _speed);
        Sample(layer);
    }
    ApplyPose();
}

// Rules are tried in order, and the first one that enters a clip ends the search.
void Animator::TakeTransition(Layer& layer, const AnimatorController::Layer& rules)
{
    for (const AnimatorController::Transition& transition : rules.transitions) {
        const bool isFromAny = transition.from.empty();
        if (!isFromAny && std::ranges::find(transition.from, layer.clip) == transition.from.end())
            continue;
        // A trigger must be set, and its conditions must hold too. Conditions alone are checked in
        // every step. With neither, the rule waits for the end that the previous step reached.
        const bool isDue =
            transition.trigger >= 0 ? IsSet(transition.trigger) : !transition.conditions.empty() || layer.hasEnded;
        if (!isDue || !std::ranges::all_of(transition.conditions, [this](AnimatorController::Condition condition) {
                return IsSet(condition.parameter) == condition.value;
            }))
            continue;

        // Used up even when the clip is not entered below, so that a trigger for the loop that is
        // already playing does not fire later.
        if (transition.trigger >= 0)
            _usedTriggers.push_back(transition.trigger);
        // A trigger for the clip that is playing starts a single action again, and leaves a loop alone.
        const bool restarts = transition.trigger >= 0 && !_controller->clips[layer.clip].isLooping;
        // Without this check, a rule from any clip whose condition stays true would enter its clip
        // anew in each step and hold it at its start.
        if (!isFromAny || transition.to != layer.clip || restarts) {
            Enter(layer, transition.to, transition.blend);
            return;
        }
    }
}

void Animator::Enter(Layer& layer, int clip, float blendSeconds)
{
    static RandomStream random;
    const AnimationClip& entered = _controller->clips[clip];
    layer.clip = clip;
    layer.time = _controller->hasRandomStart && entered.isLooping ? random.Range(0.0f, entered.length) : 0;
    layer.hasEnded = false;
    layer.blendLeft = layer.blendLength = blendSeconds;
    // The last sampled pose may itself be half blended, so a blend that is interrupted goes on
    // from there without a jump.
    layer.blendFrom = layer.pose;
}

// Time, end and blend are stored before any event is raised, so a listener that calls Play keeps
// the clip it entered.
void Animator::Advance(Layer& layer, float seconds)
{
    const AnimationClip& clip = _controller->clips[layer.clip];
    const float pace = clip.speedParameter >= 0 ? _parameters[clip.speedParameter].value_or(1) : 1;
    const float from = layer.time, to = from + seconds * pace;
    const bool wasOver = layer.hasEnded && !clip.isLooping, reachesEnd = to >= clip.length;

    layer.time = clip.isLooping ? Repeat(to, clip.length) : Clamp(to, 0, clip.length);
    // For a loop this is true only after a step that wraps, which lets a rule without trigger or
    // condition leave it after a full run.
    layer.hasEnded = reachesEnd;
    // Absolute, so that a blend also finishes when the clip runs backwards; the clip's own pace
    // does not change it.
    layer.blendLeft -= std::abs(seconds);
    for (const AnimationClip::Cue& cue : clip.events) {
        // With a length of 1, a step from 0.9 to 1.1 passes a cue at 0.95 here and one at 0.05
        // after the wrap, but not one at 0.5. Reaching the end includes a cue placed exactly on
        // it, which a finished single action must not raise again.
        const bool isPassed = cue.time >= from && (cue.time < to || reachesEnd);
        const bool isPassedAfterWrap = clip.isLooping && cue.time < to - clip.length;
        if (!wasOver && (isPassed || isPassedAfterWrap))
            OnAnimationEvent.Raise(cue.name);
    }
}

void Animator::Sample(Layer& layer) const
{
    const AnimationClip& clip = _controller->clips[layer.clip];
    const float progress = layer.time / clip.length;
    // Parts without a track in this clip go back to rest instead of keeping the previous clip's
    // offsets.
    std::ranges::fill(layer.pose, Pose());
    for (const AnimationClip::Track& track : clip.tracks) {
        layer.pose[track.part] = {track.move ? track.move->Evaluate(progress) : Vec::Zero,
                                  track.rotate ? track.rotate->Evaluate(progress) : Vec::Zero,
                                  track.scale ? track.scale->Evaluate(progress) : Vec::One};
    }
    if (layer.blendLeft <= 0)
        return;
    // The weight of the old pose, from 1 down to 0. The return above also keeps a blend of 0
    // seconds from dividing by zero.
    const float old = SmoothStep(0, 1, layer.blendLeft / layer.blendLength);
    for (std::size_t part = 0; part < layer.pose.size(); ++part) {
        Pose& pose = layer.pose[part];
        const Pose& from = layer.blendFrom[part];
        pose.move = Lerp(pose.move, from.move, old);
        pose.scale = Lerp(pose.scale, from.scale, old);
        // Turns the short way round: halfway between a new 350 and an old 10 this gives 360, where
        // a plain mix would give 180.
        for (int axis = 0; axis < 3; ++axis)
            pose.rotate[axis] += DeltaAngle(pose.rotate[axis], from.rotate[axis]) * old;
    }
}

namespace {

bool IsSameBits(Vector3 a, Vector3 b)
{
    for (int axis = 0; axis < 3; ++axis)
        if (std::bit_cast<std::uint32_t>(a[axis]) != std::bit_cast<std::uint32_t>(b[axis]))
            return false;
    return true;
}

} // namespace

void Animator::ApplyPose()
{
    for (std::size_t index = 0; index < _parts.size(); ++index) {
        Part& part = _parts[index];
        GameObject* object = part.object;
        if (!object)
            continue;
        // Starts at no offset and a scale of 1. Moves and turns add up while scales multiply, so
        // layers of 2 and 1.5 give 3.
        Pose sum;
        for (const Layer& layer : _layers) {
            const Pose& pose = layer.pose[index];
            sum = {sum.move + pose.move, sum.rotate + pose.rotate, sum.scale * pose.scale};
        }
        if (part.moves)
            object->SetLocalPosition(part.position + sum.move);
        if (part.rotates) {
            // Bit for bit, so that the rotation is the very one that the turn gives, signed zeros included.
            if (!part.appliedTurn || !IsSameBits(sum.rotate, *part.appliedTurn)) {
                part.appliedTurn = sum.rotate;
                part.appliedRotation = part.rotation * Euler(sum.rotate);
            }
            // Set in each step, even when the turn is unchanged, so the clip wins over a rotation
            // set elsewhere.
            object->SetLocalRotation(part.appliedRotation);
        }
        if (part.scales)
            object->SetLocalScale(part.scale * sum.scale);
    }
}

} // namespace engine

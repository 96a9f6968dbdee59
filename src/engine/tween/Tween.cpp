/*
 * Builds, configures, ends and steps tweens. A Tween is a handle on a TweenState: the factories
 * start a state and give it a getter, a setter and a goal, and the chained methods change it and
 * return the handle again, doing nothing once the state is gone. StepAll advances the running list
 * and is the place here where finished states are removed from it. A Sequence is itself a tween
 * whose duration grows as other tweens, pauses and callbacks are placed on its timeline.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Immortal.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenState.h"

namespace engine {

using detail::RunningTweens;
using detail::TweenState;

namespace {

using Getter = Vector3 (GameObject::*)() const;
using Setter = void (GameObject::*)(Vector3);

// The lambdas hold a plain reference to the object. It is also passed as the target, whose
// liveness has to be checked before they are called, as SetFrom does.
Tween TweenVector(GameObject& object, Getter get, Setter set, Vector3 to, float duration)
{
    return Tween::To(
        object, [&object, get] { return (object.*get)(); }, [&object, set](Vector3 value) { (object.*set)(value); }, to,
        duration);
}

Tween TweenAxis(GameObject& object, Getter get, Setter set, Axis axis, float to, float duration)
{
    const auto index = static_cast<glm::length_t>(axis);
    const auto setAxis = [&object, get, set, index](float value) {
        // The whole vector is read afresh at each call and only one component replaced, so tweens
        // on x and z of the same object do not undo each other.
        Vector3 vector = (object.*get)();
        vector[index] = value;
        (object.*set)(vector);
    };
    return Tween::To(
        object, [&object, get, index] { return (object.*get)()[index]; }, setAxis, to, duration);
}

// Turns each angle the short way: from 350 to 10 is a turn of 20 degrees, so halfway gives 360 and
// not 180. A goal a full turn away therefore causes no motion, which is what RotateBy is for.
Vector4 BlendAngles(Vector4 from, Vector4 to, float eased)
{
    return from + Vector4(DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z), 0) * eased;
}

Vector4 Pack(Quaternion rotation)
{
    return {rotation.x, rotation.y, rotation.z, rotation.w};
}

Quaternion Unpack(Vector4 packed)
{
    // The quaternion's constructor takes w first, while Pack stores it last.
    return {packed.w, packed.x, packed.y, packed.z};
}

template<class Matches>
void KillMatching(Matches matches, bool complete)
{
    const auto& running = RunningTweens();
    // Completing a tween can run callbacks that start others and make the list grow. Indexes stay
    // valid where iterators would not, and the fixed count leaves the newcomers alone. Slots may
    // be null.
    for (std::size_t i = 0, count = running.size(); i < count; ++i)
        if (TweenState* tween = running[i].get(); tween && tween->IsAlive() && matches(*tween))
            complete ? tween->Complete() : tween->Kill();
}

} // namespace

Tween::Tween(TweenState& state) : _state(state) {}

Tween Tween::Create(Owner target, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 to,
                    float duration)
{
    TweenState& state = TweenState::Start(target, duration);
    state.get = std::move(get);
    state.set = std::move(set);
    state.to = to;
    return Tween(state);
}

Tween Tween::Move(GameObject& object, Vector3 to, float duration)
{
    return TweenVector(object, &GameObject::Position, &GameObject::SetPosition, to, duration);
}

Tween Tween::Move(GameObject& object, Axis axis, float to, float duration)
{
    return TweenAxis(object, &GameObject::Position, &GameObject::SetPosition, axis, to, duration);
}

Tween Tween::LocalMove(GameObject& object, Vector3 to, float duration)
{
    return TweenVector(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, to, duration);
}

Tween Tween::LocalMove(GameObject& object, Axis axis, float to, float duration)
{
    return TweenAxis(object, &GameObject::LocalPosition, &GameObject::SetLocalPosition, axis, to, duration);
}

Tween Tween::Scale(GameObject& object, Vector3 to, float duration)
{
    return TweenVector(object, &GameObject::LocalScale, &GameObject::SetLocalScale, to, duration);
}

Tween Tween::Scale(GameObject& object, Axis axis, float to, float duration)
{
    return TweenAxis(object, &GameObject::LocalScale, &GameObject::SetLocalScale, axis, to, duration);
}

Tween Tween::Rotate(GameObject& object, Vector3 to, float duration)
{
    const Tween tween = TweenVector(object, &GameObject::EulerAngles, &GameObject::SetEulerAngles, to, duration);
    // Replaces the plain blend, which would run from 350 down to 10 the long way round. The state
    // was only just started, so it needs no null check.
    tween._state->blend = BlendAngles;
    return tween;
}

Tween Tween::LocalRotate(GameObject& object, Vector3 to, float duration)
{
    const Tween tween =
        TweenVector(object, &GameObject::LocalEulerAngles, &GameObject::SetLocalEulerAngles, to, duration);
    tween._state->blend = BlendAngles;
    return tween;
}

Tween Tween::RotateBy(GameObject& object, Vector3 degrees, float duration)
{
    // Here the goal holds the degrees to turn by, not a rotation to reach.
    const Tween tween = Create(
        object, [&object] { return Pack(object.LocalRotation()); },
        [&object](Vector4 rotation) { object.SetLocalRotation(Unpack(rotation)); }, Vector4(degrees, 0), duration);
    tween._state->isAdditive = true;
    tween._state->blend = [](Vector4 start, Vector4 turn, float eased) {
        // Scales the angles before building the rotation, so turns beyond 360 degrees work: 720 at
        // a quarter of the way is 180. Multiplying on the right turns the object about its own
        // axes.
        return Pack(Unpack(start) * Euler(Vector3(turn) * eased));
    };
    return tween;
}

Tween Tween::LocalJump(GameObject& object, Vector3 to, float power, int jumps, float duration)
{
    const Tween tween = LocalMove(object, to, duration).SetEase(Ease::Linear);
    tween._state->blend = [power, jumps](Vector4 start, Vector4 end, float eased) {
        // The position within the current jump, from 0 to 1. With two jumps, progress 0.25 gives
        // 0.5, where 4 * power * 0.5 * 0.5 is the full power; at progress 1 it wraps to 0, so the
        // object lands exactly on its goal.
        const float inJump = Repeat(eased * static_cast<float>(jumps), 1);
        return LerpUnclamped(start, end, eased) + Vector4(0, 4 * power * inJump * (1 - inJump), 0, 0);
    };
    return tween;
}

Tween Tween::DelayedCall(Owner owner, float seconds, Action action)
{
    // Without getter or setter the state does nothing but let time pass, so its duration serves as
    // the delay.
    return Tween(TweenState::Start(owner, seconds)).SetUnscaled().OnComplete(owner, std::move(action));
}

Tween Tween::SetFrom(Vector4 value) const
{
    // Delayed calls and sequences have no setter, and a setter must not touch a dead target. An
    // additive tween keeps the start that it reads itself.
    if (_state && _state->set && !_state->isAdditive && _state->target.IsAlive()) {
        _state->from = value;
        _state->hasFrom = true;
        // Applied at once, so the object already shows the starting value before the first step.
        _state->set(value);
    }
    return *this;
}

Tween Tween::SetRelative() const
{
    // An additive tween's goal is a difference already, so the flag stays off for it.
    if (_state)
        _state->isRelative = !_state->isAdditive;
    return *this;
}

Tween Tween::SetEase(Ease ease) const
{
    if (_state) {
        _state->ease = ease;
        // The latest choice wins: a curve set earlier would otherwise remain in place beside the
        // new ease.
        _state->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(const Curve& curve) const
{
    // A curve without keys is ignored and the previous easing stays.
    if (_state && !curve.Keys().empty())
        _state->curve = curve;
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    // Negative delays become 0, and so does NaN, for which the comparison is false.
    if (_state)
        _state->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    if (_state) {
        // Any negative count means endless, and 0 is raised to a single run.
        _state->loops = count < 0 ? ENDLESS : std::max(count, 1);
        _state->loopType = type;
    }
    return *this;
}

Tween Tween::SetUnscaled(bool isUnscaled) const
{
    if (_state)
        _state->isUnscaled = isUnscaled;
    return *this;
}

Tween Tween::SetId(std::string id) const
{
    if (_state)
        _state->id = std::move(id);
    return *this;
}

Tween Tween::SetLink(GameObject& object, Link link) const
{
    if (_state) {
        _state->link = link;
        _state->linked = object;
        // Remembering the count lets a later deactivation be noticed even if the object has been
        // activated again by then.
        _state->linkedDeactivations = object.DeactivationCount();
    }
    return *this;
}

Tween Tween::OnStart(Owner owner, Action action) const
{
    // There is one slot for each kind of callback, so a second call replaces the first.
    if (_state)
        _state->onStart = {owner, std::move(action)};
    return *this;
}

Tween Tween::OnUpdate(Owner owner, Action action) const
{
    if (_state)
        _state->onUpdate = {owner, std::move(action)};
    return *this;
}

Tween Tween::OnComplete(Owner owner, Action action) const
{
    if (_state)
        _state->onComplete = {owner, std::move(action)};
    return *this;
}

void Tween::Kill(bool complete) const
{
    if (_state)
        complete ? _state->Complete() : _state->Kill();
}

void Tween::KillAll(Owner target, bool complete)
{
    KillMatching([&](const TweenState& tween) { return tween.target == target; }, complete);
}

void Tween::KillById(std::string_view id, bool complete)
{
    // An empty id matches nothing; otherwise it would end every tween that was never given one.
    KillMatching([&](const TweenState& tween) { return !id.empty() && tween.id == id; }, complete);
}

void Tween::StepAll()
{
    auto& running = RunningTweens();
    // Tweens started by callbacks during this loop lie past the fixed count and first advance at
    // the next step. Nothing is erased until the loop is over, so the indexes hold.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        TweenState* tween = running[i].get();
        try {
            if (tween)
                tween->Advance();
        } catch (...) {
            // An exception ends only the tween that raised it, and the others still advance.
            Log::CurrentException();
            tween->Kill();
        }
    }

    // Set aside first: the destructors of what the callbacks hold may start or kill tweens.
    struct Ended : std::vector<std::unique_ptr<TweenState>> {};
    Ended& ended = Immortal<Ended>();
    for (std::unique_ptr<TweenState>& tween : running)
        if (tween && !tween->IsAlive())
            ended.push_back(std::move(tween));
    // Removes the slots that were just moved from as well as those that were empty before.
    std::erase(running, nullptr);
    ended.clear();
}

// Starts with no length and gains it from what is added. Linear easing keeps the sequence's clock
// even, leaving the easing to its parts.
Sequence::Sequence(Owner target) : Tween(TweenState::Start(target, 0))
{
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(Tween tween) const
{
    // Moves the append point to the present end, and Join then places the tween there. In a
    // sequence 2 seconds long the new tween starts at 2, and so does any that is joined after it.
    if (_state)
        _state->lastAppendTime = _state->duration;
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const
{
    if (_state)
        _state->Adopt(_state->lastAppendTime, tween._state);
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const
{
    // A negative time becomes 0. The append point does not move, so a later Join still starts with
    // the last appended item.
    if (_state)
        _state->Adopt(std::max(atSeconds, 0.0f), tween._state);
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    if (_state) {
        // The append point is the start of the pause, so a tween joined next runs during the
        // pause, while an appended one waits for its end.
        _state->lastAppendTime = _state->duration;
        _state->duration += std::max(seconds, 0.0f);
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const
{
    if (_state) {
        _state->lastAppendTime = _state->duration;
        // A callback takes no time: the duration is unchanged, and whatever is appended next
        // starts at the same moment. The null marks an item without a tween.
        _state->items.push_back({_state->duration, nullptr, {_state->target, std::move(action)}});
    }
    return *this;
}

} // namespace engine

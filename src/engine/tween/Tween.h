#pragma once

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/tween/Ease.h"

#include <string>

namespace engine {

class GameObject;

namespace detail {
struct TweenState;

inline Vector4 Widen(float value)
{
    return {value, 0, 0, 0};
}
inline Vector4 Widen(Vector2 value)
{
    return {value, 0, 0};
}
inline Vector4 Widen(Vector3 value)
{
    return {value, 0};
}
inline Vector4 Widen(Color value)
{
    return value.ToVector();
}

template<class T>
T Narrow(Vector4 value)
{
    if constexpr (std::is_same_v<T, float>)
        return value.x;
    else if constexpr (std::is_same_v<T, Color>)
        return Color::FromVector(value);
    else
        return T(value);
}
} // namespace detail

enum class LoopType { Restart, Yoyo };
enum class Axis { X, Y, Z };

/// What happens to a tween when the object it is linked to goes. Destruction counts as disabling too.
enum class Link { KillOnDisable, CompleteOnDisable, KillOnDestroy, CompleteOnDestroy };

/// A weak handle to a running animation of one value; every call on a finished or empty one does nothing.
///
///     Tween::Scale(Host(), Vec::Zero, 0.3f).SetEase(Ease::InBack).OnComplete(this, [this] { Hide(); });
///
/// A tween plays from its creation and dies with its target. It reads its start value when it first advances, eases
/// by OutQuad and runs on scaled time. One of 0 s completes in the next step. Of two on one value the later wins.
class Tween {
public:
    static constexpr int ENDLESS = -1;

    Tween() = default;

    /// Any float, Vector2, Vector3 or Color, from what `get` returns at the start.
    template<class T, std::invocable Get, class Set>
    static Tween To(Owner target, Get get, Set set, T to, float duration)
    {
        return Create(
            target, [get] { return detail::Widen(T(get())); },
            [set](Vector4 value) mutable { set(detail::Narrow<T>(value)); }, detail::Widen(to), duration);
    }
    /// The same between two given values. `set` is first called when the tween advances.
    template<class T, class Set>
    static Tween Value(Owner target, T from, std::type_identity_t<T> to, float duration, Set set)
    {
        return To(
            target, [from] { return from; }, std::move(set), to, duration);
    }

    static Tween Move(GameObject& object, Vector3 to, float duration);
    static Tween Move(GameObject& object, Axis axis, float to, float duration);
    static Tween LocalMove(GameObject& object, Vector3 to, float duration);
    static Tween LocalMove(GameObject& object, Axis axis, float to, float duration);
    static Tween Scale(GameObject& object, Vector3 to, float duration);
    static Tween Scale(GameObject& object, float to, float duration) { return Scale(object, Vector3(to), duration); }
    static Tween Scale(GameObject& object, Axis axis, float to, float duration);
    /// To Euler angles, each the shorter way round.
    static Tween Rotate(GameObject& object, Vector3 to, float duration);
    static Tween LocalRotate(GameObject& object, Vector3 to, float duration);
    /// Adds `degrees` about the object's own axes, past 360 too. Each restarting loop goes on from where the last
    /// ended.
    static Tween RotateBy(GameObject& object, Vector3 degrees, float duration);
    /// Moves to a local position in `jumps` arcs that rise `power` above the straight line.
    static Tween LocalJump(GameObject& object, Vector3 to, float power, int jumps, float duration);
    /// Calls `action` after `seconds` of real time; `SetUnscaled(false)` makes it scaled time.
    static Tween DelayedCall(Owner owner, float seconds, Action action);

    /// Sets the start value, and applies it at once.
    template<class T>
    Tween From(T value) const
    {
        return SetFrom(detail::Widen(value));
    }
    /// The end value is an offset from the start.
    Tween SetRelative() const;
    Tween SetEase(Ease ease) const;
    Tween SetEase(const Curve& curve) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times, or ENDLESS; Yoyo plays every second time backwards.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetUnscaled(bool isUnscaled = true) const;
    Tween SetId(std::string id) const;
    Tween SetLink(GameObject& object, Link link = Link::KillOnDestroy) const;

    // Each callback replaces an earlier one of its kind, and is skipped once `owner` is gone.
    Tween OnStart(Owner owner, Action action) const;
    Tween OnUpdate(Owner owner, Action action) const;
    Tween OnComplete(Owner owner, Action action) const;

    /// True until the tween has completed or was killed.
    bool IsActive() const { return _state.Get() != nullptr; }
    explicit operator bool() const { return IsActive(); }
    /// With `complete`, first jumps to the end and runs the completion; an endless tween has no end to jump to.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    /// Kills the tweens of a target, except those inside a sequence.
    static void KillAll(Owner target, bool complete = false);
    static void KillById(std::string_view id, bool complete = false);

protected:
    explicit Tween(detail::TweenState& state);

    Ref<detail::TweenState> _state;

private:
    friend class Loop;
    friend class Sequence;

    static Tween Create(Owner target, std::function<Vector4()> get, std::function<void(Vector4)> set, Vector4 to,
                        float duration);
    static void StepAll();
    Tween SetFrom(Vector4 value) const;
};

/// A tween made of tweens, waits and callbacks on one time line. It takes over each tween that it is given.
///
///     _pulse = Sequence(this).Append(Tween::Scale(icon, 1.2f, 0.1f)).AppendInterval(1).SetLoops(Tween::ENDLESS);
class Sequence : public Tween {
public:
    /// An empty handle.
    Sequence() = default;
    /// Starts a new sequence, which dies with `target`, as do its callbacks.
    explicit Sequence(Owner target);

    /// After everything so far.
    Sequence Append(Tween tween) const;
    /// Together with the tween last appended.
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Completing a sequence early skips the callbacks that it has not reached.
    Sequence AppendCallback(Action action) const;
};

} // namespace engine

#pragma once

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine::detail {

/// What a Tween or a Sequence is a handle to. Its time line is a delay, then `loops` cycles of `duration`.
struct TweenState : Object {
    struct Callback {
        Owner owner;
        Action action;

        void operator()() const;
    };

    /// One entry of a sequence: a tween or a callback.
    struct Item {
        double start = 0;
        std::unique_ptr<TweenState> tween;
        Callback callback;
        bool isReached = false;
    };

    static TweenState& Start(Owner target, float duration);

    /// Ends the tween. The memory stays until the next sweep, since it may be running.
    void Kill();
    void Complete();
    /// One step of a tween that is not inside a sequence.
    void Advance();
    /// Moves to `time` on the time line, forwards or back, applying values and passing callbacks.
    void Seek(double time, bool skipCallbacks);
    double TotalDuration() const { return loops == Tween::ENDLESS ? INFINITY : delay + duration * loops; }
    void Adopt(double start, TweenState* tween);

    Owner target;
    std::string id;
    double delay = 0;
    double duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    bool isUnscaled = false;
    Callback onStart, onUpdate, onComplete;

    std::optional<Link> link;
    Ref<GameObject> linked;
    std::uint32_t linkedDeactivations = 0;

    // A value's tween. `get` is called once, when it starts; an additive one calls it again for each restarting loop.
    std::function<Vector4()> get;
    std::function<void(Vector4)> set;
    std::function<Vector4(Vector4 from, Vector4 to, float eased)> blend;
    Vector4 from, to;
    bool hasFrom = false;
    bool isRelative = false;
    bool isAdditive = false;

    // A sequence.
    std::vector<Item> items; ///< In order of start.
    double lastAppendTime = 0;

    bool isNested = false;
    std::int64_t creationFrame = 0;

private:
    bool FollowLink();
    void Begin();
    void SeekCycle(double time, bool skipCallbacks);
    void SeekItems(double time, bool skipCallbacks);
    void RewindCycle();
    void Rewind();

    double _time = 0;
    double _cycleTime = 0;
    std::int64_t _cycle = 0;
    bool _hasBegun = false;
    bool _isAtEnd = false;
};

/// Every tween that is not inside a sequence, in order of creation. One that a sequence took leaves a null behind.
std::vector<std::unique_ptr<TweenState>>& RunningTweens();

} // namespace engine::detail

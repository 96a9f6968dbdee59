#pragma once

// Routines: coroutines that the engine steps once per frame. Write them as member functions that take their
// parameters by value, never as capturing lambdas, and start them with Component::StartCoroutine.

#include "engine/core/Object.h"

#include <coroutine>
#include <exception>

namespace engine {

namespace detail {
struct RunningRoutine;

/// What a suspended routine waits for. It resumes in a later step, except at the end of the frame.
struct Wait {
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };
    Kind kind = Kind::Frame;
    double seconds = 0;
    bool (*isOver)(void*) = nullptr;
    void* context = nullptr;
};
} // namespace detail

/// A routine that has not started yet. A member of an Object is also bound to that object: whichever component runs
/// it, it never resumes after the object is gone. `co_await Other()` runs another routine as part of this one.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        promise_type() = default;
        template<class Self, class... Args>
        explicit promise_type([[maybe_unused]] Self& self, Args&...)
        {
            // GCC 12 deduces a reference type for `*this`.
            if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Object*>)
                owner = &self;
        }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Owner owner = Owner::Forever();
        detail::Wait wait;
        Frame inner; ///< The routine that this one awaits.
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine&& other) noexcept
    {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine()
    {
        if (_frame)
            _frame.destroy();
    }

    bool await_ready() const { return !_frame; }
    void await_suspend(Frame outer) const { outer.promise().inner = _frame; }
    void await_resume() const
    {
        if (_frame && _frame.promise().failure)
            std::rethrow_exception(_frame.promise().failure);
    }

private:
    friend struct detail::RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

namespace detail {
class Awaiter {
public:
    explicit Awaiter(Wait::Kind kind, double seconds = 0) : _wait{kind, seconds} {}
    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const { frame.promise().wait = _wait; }
    void await_resume() const {}

private:
    Wait _wait;
};
} // namespace detail

/// `co_await NextFrame()`
inline detail::Awaiter NextFrame()
{
    return detail::Awaiter(detail::Wait::Kind::Frame);
}
/// Resumes after this step's late updates and cameras.
inline detail::Awaiter EndOfFrame()
{
    return detail::Awaiter(detail::Wait::Kind::EndOfFrame);
}
/// Scaled seconds, and at least one frame.
inline detail::Awaiter Seconds(double seconds)
{
    return detail::Awaiter(detail::Wait::Kind::Seconds, seconds);
}
/// Real seconds, and at least one frame. RoutineHandle::SkipWait cuts it short.
inline detail::Awaiter RealSeconds(double seconds)
{
    return detail::Awaiter(detail::Wait::Kind::RealSeconds, seconds);
}

/// `co_await Until([&] { return IsReady(); })`: asks at once, then once per step.
template<class F>
class Until {
public:
    // GCC 12 destroys a lambda inside a co_await expression twice.
    static_assert(std::is_trivially_destructible_v<F>, "capture by reference");

    explicit Until(F condition) : _condition(condition) {}
    bool await_ready() { return static_cast<bool>(_condition()); }
    void await_suspend(Routine::Frame frame)
    {
        const auto isOver = [](void* self) { return static_cast<Until*>(self)->await_ready(); };
        frame.promise().wait = {detail::Wait::Kind::Condition, 0, isOver, this};
    }
    void await_resume() const {}

private:
    F _condition;
};

/// A started routine. It reads as empty once the routine has ended or was stopped, and can be awaited.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const { return _routine.Get() != nullptr; }
    explicit operator bool() const { return IsRunning(); }
    /// A routine that stops itself runs on to its next wait. Does nothing on an empty handle.
    void Stop() const;
    /// Lets a routine that waits for seconds go on at its next step.
    void SkipWait() const;

    auto operator co_await() const
    {
        return Until([routine = _routine] { return routine.Get() == nullptr; });
    }

private:
    friend class Routines;
    Ref<detail::RunningRoutine> _routine;
};

/// The scheduler behind Component::StartCoroutine.
class Routines {
private:
    friend class Component;
    friend class Loop;

    static RoutineHandle Start(Owner runner, Routine routine);
    static void StopAll(Owner runner);
    static void Step();
    static void StepEndOfFrame();
};

} // namespace engine

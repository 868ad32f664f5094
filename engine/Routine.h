// Timed routines as C++20 coroutines. A routine awaits only the engine's own waits
// (enforced at compile time) and is resumed by the scheduler from the frame loop, never
// by another routine: long chains of nested co_await overflow the stack with g++ 12 at
// low optimisation and under ASan.
//
//   eng::Routine Game::off_on() { ...; co_await eng::Wait(0.5f); bonus_on(); }
//   startRoutine(off_on(), "off_on");
#pragma once
#include <coroutine>
#include <exception>
#include <type_traits>
#include <utility>

namespace eng {

class Component;

enum class WaitKind { None, GameTime, RealTime, NextFrame, EndOfFrame };

// Game-time wait: never resumes while the time scale is 0; at least one frame.
struct Wait {
    float seconds;
    explicit Wait(float s) : seconds(s) {}
};
// Real-time wait: ignores the time scale; at least one frame.
struct WaitRealtime {
    float seconds;
    explicit WaitRealtime(float s) : seconds(s) {}
};
// Resumes in the next frame's routine step.
struct NextFrame {};
// Resumes after drawing, in this frame if it has not reached that point yet.
struct EndOfFrame {};

class Routine {
  public:
    struct promise_type {
        WaitKind kind = WaitKind::None;
        double until = 0;        // game or real time at which a timed wait is due
        long long setFrame = 0;  // frame in which the wait began
        bool setDuringEnd = false;
        std::exception_ptr error;
        // The component a member routine works on (its `this`). Whoever starts the
        // routine, it ends once that component or its object is destroyed.
        Component* self = nullptr;

        promise_type() = default;
        // (g++ deduces Self as a reference for the object of a member routine.)
        template <class Self, class... Rest>
        explicit promise_type(Self& s, Rest&...) {
            if constexpr (std::is_base_of_v<Component, std::remove_cvref_t<Self>>) self = &s;
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            promise_type& p;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(Wait w);
        Awaiter await_transform(WaitRealtime w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(EndOfFrame);
        // Anything else (another routine, a future...) must not be awaited.
        template <class T>
        Awaiter await_transform(T&&) = delete;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle release() { return std::exchange(h_, {}); }

  private:
    Handle h_;
};

}  // namespace eng

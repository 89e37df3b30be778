#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

struct RunningRoutine;

/// What a routine can `co_await`. Every wait but `EndOfFrame` and an `Until` that already holds lasts at least a frame.
class Wait {
 public:
  enum class Kind { Scaled, Unscaled, Condition, EndOfFrame };

  Wait(Kind kind, float seconds, std::function<bool()> condition = {})
      : kind(kind), seconds(seconds), condition(std::move(condition)) {}

  bool await_ready() const { return condition && condition(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    Park(*waiting.promise().running, waiting);
  }
  void await_resume() const {}

 private:
  void Park(RunningRoutine& running, std::coroutine_handle<> waiting);

  Kind kind;
  float seconds;
  std::function<bool()> condition;
};

/// Game time, which a pause holds.
inline Wait Seconds(float seconds) { return {Wait::Kind::Scaled, seconds}; }
/// Unscaled time, which runs on through a pause.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::Unscaled, seconds}; }
inline Wait NextFrame() { return RealSeconds(0); }
/// After this frame has been drawn.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Condition, 0, std::move(condition)}; }

/// A long step written top to bottom as a coroutine. It does nothing until it is given to `Component::StartRoutine` or
/// awaited by another routine. Take arguments by value, and never write one as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    RunningRoutine* running = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;

    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Handle done) const noexcept;
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
  ~Routine() {
    if (handle) handle.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller) {
    handle.promise().running = caller.promise().running;
    handle.promise().caller = caller;
    return handle;
  }
  void await_resume() const {
    if (handle.promise().error) std::rethrow_exception(handle.promise().error);
  }

 private:
  friend struct RunningRoutine;
  explicit Routine(Handle handle) : handle(handle) {}

  Handle handle;
};

/// Names a started routine, to stop it or to ask whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RunningRoutine> running) : running(std::move(running)) {}

  bool IsRunning() const;
  void Stop() const;

 private:
  std::weak_ptr<RunningRoutine> running;
};

#include "engine/scene/routines.h"

#include <algorithm>
#include <vector>

#include "engine/core/fault.h"
#include "engine/core/time.h"

/// A started routine and what it is waiting for.
struct RunningRoutine {
  RunningRoutine(const Component& owner, Routine routine)
      : owner(&owner), root(std::move(routine)), waiting(root.handle) {
    root.handle.promise().running = this;
  }

  void Resume() {
    waiting.resume();
    if (!root.handle.done()) return;
    ended = true;
    root.await_resume();
  }

  bool IsDue() const {
    // Waits are given as floats and frames add up in doubles; without the slack 0.1 s would last a frame too long.
    constexpr double kSlack = 1e-5;
    if (since == Time::Frame()) return false;
    switch (kind) {
      case Wait::Kind::Scaled: return Time::Now() + kSlack >= until;
      case Wait::Kind::Unscaled: return Time::UnscaledNow() + kSlack >= until;
      case Wait::Kind::Condition: return condition();
      case Wait::Kind::EndOfFrame: return false;
    }
    return false;
  }

  const Component* owner;
  Routine root;
  std::coroutine_handle<> waiting;
  bool ended = false;

  Wait::Kind kind = Wait::Kind::Unscaled;
  std::int64_t since = 0;
  double until = 0;
  std::function<bool()> condition;
};

namespace {

// Never destroyed: a suspended frame may refer to statics that would be gone by then.
auto& started = *new std::vector<std::shared_ptr<RunningRoutine>>;

/// Resumes `running` if `isDue` says so. An exception from either ends it.
template <class IsDue>
void Advance(RunningRoutine& running, IsDue isDue) {
  try {
    if (!running.ended && isDue(running)) running.Resume();
  } catch (...) {
    running.ended = true;
    Faults::ReportCurrent();
  }
}

template <class IsDue>
void AdvanceAll(IsDue isDue) {
  for (std::size_t i = 0, count = started.size(); i < count; ++i) Advance(*started[i], isDue);
}

}  // namespace

void Wait::Park(RunningRoutine& running, std::coroutine_handle<> waiting) {
  running.waiting = waiting;
  running.kind = kind;
  running.since = Time::Frame();
  running.until = (kind == Kind::Scaled ? Time::Now() : Time::UnscaledNow()) + seconds;
  running.condition = std::move(condition);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle done) const noexcept {
  return done.promise().caller;
}

bool RoutineHandle::IsRunning() const {
  const auto routine = running.lock();
  return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
  if (const auto routine = running.lock()) routine->ended = true;
}

RoutineHandle Routines::Start(const Component& owner, Routine routine) {
  const auto running = std::make_shared<RunningRoutine>(owner, std::move(routine));
  started.push_back(running);
  Advance(*running, [](const RunningRoutine&) { return true; });
  return RoutineHandle(running);
}

void Routines::StopAllOf(const Component& owner) {
  for (const auto& running : started) running->ended |= running->owner == &owner;
}

void Routines::ResumeDue() {
  AdvanceAll([](const RunningRoutine& running) { return running.IsDue(); });
}

void Routines::ResumeEndOfFrame() {
  AdvanceAll([](const RunningRoutine& running) { return running.kind == Wait::Kind::EndOfFrame; });
}

void Routines::Sweep() {
  // Freed outside the list, since the destructor of a routine's local may start another routine.
  std::vector<std::shared_ptr<RunningRoutine>> ended;
  for (auto& running : started) {
    if (running->ended) ended.push_back(std::move(running));
  }
  std::erase(started, nullptr);
}

/*
 * Runs a small state machine on a clock: Animate enters any requested state, advances the time,
 * poses, raises the events that are due and then moves on to the next state. Requests are kept
 * until Animate runs, and a later one replaces an earlier one, whereas Play enters at once and
 * drops any that waits. Enter resets the time, the event count and the end mark together, so each
 * state begins afresh.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/node.h"

namespace {

/// Far less than a frame; keeps rounding from making a state or an event one frame late.
constexpr double kSlack = 1e-5;

}  // namespace

Animator::Clip& Animator::Clip::Loop() {
  loop = true;
  return *this;
}

Animator::Clip& Animator::Clip::Then(std::string state) {
  next = std::move(state);
  return *this;
}

Animator::Clip& Animator::Clip::At(float mark, Action action) {
  events.emplace(Clamp01(mark), std::move(action));
  return *this;
}

Animator::Clip& Animator::Clip::When(std::string parameter, int value) {
  conditions.emplace_back(std::move(parameter), value);
  return *this;
}

Animator::Clip& Animator::State(std::string name, float seconds, Pose pose) {
  Clip& clip = clips.emplace_back();
  clip.name = std::move(name);
  // At least one time step, so that NormalizedTime does not divide by zero.
  clip.seconds = std::max(seconds, Time::kStep);
  clip.pose = std::move(pose);
  return clip;
}

void Animator::Play(std::string_view state) {
  Enter(IndexOf(state));
  requested.reset();
  ApplyPose();
}

void Animator::Restart() {
  if (!clips.empty()) Play(CurrentState());
}

void Animator::SetTrigger(std::string_view state) { requested = IndexOf(state); }

void Animator::SetInteger(const std::string& parameter, int value) {
  // A parameter that was not set before counts as 0, so setting it to 0 first changes nothing.
  if (std::exchange(integers[parameter], value) == value) return;
  for (std::size_t index = 0; index < clips.size(); ++index) {
    if (std::ranges::count(clips[index].conditions, std::pair(parameter, value))) requested = index;
  }
}

std::string_view Animator::CurrentState() const { return clips.empty() ? std::string_view() : clips[current].name; }

float Animator::NormalizedTime() const {
  return clips.empty() || elapsed == 0 ? 0 : static_cast<float>((elapsed + kSlack) / clips[current].seconds);
}

// Posing on these two keeps a node that is shown late in a frame from being drawn as it was left.
void Animator::Start() { ApplyPose(); }
void Animator::OnEnable() { ApplyPose(); }

void Animator::OnDisable() {
  // Disabling the animator alone leaves its node active, and then the state is kept.
  if (GetNode().IsActive()) return;
  Enter(0);
  requested.reset();
}

void Animator::Animate() {
  if (clips.empty()) return;
  if (requested) Enter(*std::exchange(requested, std::nullopt));
  elapsed += speed * (clock == Clock::Scaled ? Time::Delta() : Time::kStep);
  if (ended) return;

  ApplyPose();
  if (!RaiseEvents()) return;
  const Clip& clip = clips[current];
  if (clip.loop || NormalizedTime() < 1) return;
  ended = true;
  if (!clip.next.empty()) Enter(IndexOf(clip.next));
}

std::size_t Animator::IndexOf(std::string_view state) const {
  const auto found = std::ranges::find(clips, state, &Clip::name);
  if (found == clips.end()) throw std::invalid_argument("No animation state is named " + std::string(state));
  return found - clips.begin();
}

void Animator::Enter(std::size_t index) {
  current = index;
  elapsed = 0;
  eventsRaised = 0;
  ended = false;
  ++visit;
}

void Animator::ApplyPose() {
  if (clips.empty() || ended || !clips[current].pose) return;
  const float time = NormalizedTime();
  // A loop at 2.3 passes is posed at 0.3.
  clips[current].pose(clips[current].loop ? time - std::floor(time) : Clamp01(time));
}

bool Animator::RaiseEvents() {
  const Clip& clip = clips[current];
  const unsigned thisVisit = visit;
  while (!clip.events.empty()) {
    // With 2 events in a loop, a count of 5 means pass 2 and the second event, so a mark of 0.4 is
    // due at 2.4.
    const std::size_t pass = eventsRaised / clip.events.size();
    const auto& [mark, action] = *std::next(clip.events.begin(), eventsRaised % clip.events.size());
    if ((pass > 0 && !clip.loop) || pass + mark > NormalizedTime()) break;
    // Counted before the call, because an action may enter a state and reset the count to 0;
    // counting afterwards would skip that state's first event.
    ++eventsRaised;
    action();
    if (visit != thisVisit) return false;
  }
  return true;
}

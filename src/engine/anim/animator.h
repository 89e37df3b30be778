#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

/// Poses nodes over time, in one of several named states. It begins in the state that was declared first, and begins
/// there again after its node has been hidden. Disabling it holds it where it is.
///
///     Animator& animator = box.Add<Animator>();
///     animator.State("Drop", 0.5f, [&](float t) { box.localPosition.y = Eased(2.f, 0.f, t, Ease::OutBounce); })
///         .At(0.4f, PlayThud)
///         .Then("Rest");
///     animator.State("Rest", 2, [&](float t) { box.localScale = Vec3(1 + 0.1f * Swell(t)); }).Loop();
class Animator : public Component {
 public:
  enum class Clock { Scaled, Unscaled };
  /// Takes the progress through a state, from 0 to 1.
  using Pose = std::function<void(float)>;

  /// One state. Unless it loops or leads on, it poses its end once and then leaves the nodes alone.
  class Clip {
   public:
    Clip& Loop();
    /// The state that follows when this one ends.
    Clip& Then(std::string state);
    /// Calls `action` in each pass when the progress reaches `mark`, from 0 to 1.
    Clip& At(float mark, Action action);
    /// Enters this state whenever the integer parameter changes to `value`.
    Clip& When(std::string parameter, int value);

   private:
    friend class Animator;

    std::string name;
    float seconds = 0;
    Pose pose;
    bool loop = false;
    std::string next;
    std::multimap<float, Action> events;
    std::vector<std::pair<std::string, int>> conditions;
  };

  explicit Animator(Clock clock = Clock::Scaled) : clock(clock) {}

  Clip& State(std::string name, float seconds = 0, Pose pose = {});

  /// Enters the state now, from its beginning, and poses it. A state that was never declared is an error.
  void Play(std::string_view state);
  /// Plays the current state again.
  void Restart();
  /// Asks for the state of that name, which is entered when the animator next runs, however much later that is.
  void SetTrigger(std::string_view state);
  void SetInteger(const std::string& parameter, int value);

  std::string_view CurrentState() const;
  /// Passes made through the current state: it goes on past 1.
  float NormalizedTime() const;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

  Clock clock;
  float speed = 1;

 private:
  std::size_t IndexOf(std::string_view state) const;
  void Enter(std::size_t index);
  void ApplyPose();
  /// Raises the events up to the present; false if one of them left the state.
  bool RaiseEvents();

  std::deque<Clip> clips;
  std::map<std::string, int> integers;
  std::size_t current = 0;
  std::optional<std::size_t> requested;
  double elapsed = 0;
  std::size_t eventsRaised = 0;
  bool ended = false;
  /// Grows with each change of state, so that a change made by an event is noticed.
  unsigned visit = 0;
};

#pragma once

#include <functional>

#include "drive/autoplay/hand.h"
#include "drive/autoplay/tactics.h"
#include "engine/scene/component.h"

/// Plays one side of the table by touch alone, in whichever scene has a racket there. It looks at the ball and the
/// rackets and moves a finger; it changes nothing else. Its finger is off the screen whenever no rally is on.
class Autoplayer : public Component {
 public:
  /// Lets two of them, one for each side, play with this skill from now on; without one they stop.
  static void Engage(std::optional<Skill> skill, std::uint64_t seed = 1);
  /// The one that is engaged on that side, if any.
  static Autoplayer* On(bool isPlayer1);

  Autoplayer(Skill skill, bool isPlayer1, std::uint64_t seed) : skill(skill), isPlayer1(isPlayer1), random(seed) {}

  /// The stroke that it is in the middle of, if any.
  std::optional<StrokeKind> Swinging() const { return swinging; }

  void Update() override;
  void OnDisable() override { Rest(); }

 private:
  bool RallyIsOn() const;
  void FindRackets();
  void Rest();
  Vec3 Ball() const;
  bool HasHit() const;

  Routine Play();
  Routine Serve();
  Routine SwipeServe(Skill::ServeOnly serve);
  Routine Toss(std::function<void()> putDown);
  Routine Return();
  Routine Swing(Vec2 step);
  Routine FollowThrough(Vec2 step);

  Skill skill;
  bool isPlayer1;
  RandomSource random;

  Ref<PlayerRacket> racket;
  Ref<Node> opponent;
  std::optional<Hand> hand;
  std::optional<BallWatcher> watcher;
  RoutineHandle playing;
  Intent intent;
  std::optional<StrokeKind> swinging;
};

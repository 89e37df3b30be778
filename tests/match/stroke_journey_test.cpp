#include <gtest/gtest.h>

#include "data/save_data.h"
#include "drive/autoplay/balance.h"
#include "engine/device/screen.h"
#include "engine/physics/rigid_body.h"
#include "match/ball/ball_base.h"
#include "match/racket/player_racket.h"
#include "scenes/props/table.h"
#include "support/umpired_match.h"

namespace {

using Kind = InputEvent::Kind;
using enum HitNumber;

/// The real match against the first opponent, who returns every ball down the middle, played by fixed gestures.
struct StrokeJourney : testing::Test, UmpiredMatch {
  using Driver::Run;

  Vec2 finger;

  StrokeJourney() { Run("set VideoCoinHitParcentSave int 0\n boot"); }

  static BallBase& Ball() { return *Match().ball; }

  /// In canvas units for each frame.
  void Swipe(Vec2 step, int frames) {
    for (int i = 0; i < frames; ++i) {
      Touch(Kind::Move, Screen::FromCanvas(finger += step));
      Frame();
    }
  }

  void Lift() {
    Touch(Kind::Up, Screen::FromCanvas(finger));
    Frame();
  }

  void Press(Vec2 point) {
    Lift();
    Touch(Kind::Down, Screen::FromCanvas(finger = point));
    Frame();
  }

  /// Serves in a new match, and waits with the finger at `stance` until the return has come to that depth. A return
  /// with `backspin` leaves the computer's racket with the spin of its cut, and is awaited after its bounce.
  void ServeAndAwaitReturn(Vec2 stance, float z, bool backspin = false) {
    Lift();
    Scenes::Load("Game");
    Run("wait 0.1\n tap EndAction");
    AwaitServe();
    Press({0, -230});
    Swipe({0, 20}, 6);
    Press(stance);
    Until([&] { return Ball().rallyCount == 2; }, 5, "no return came");
    if (backspin) {
      Ball().cutForce = 0.005f;
      Ball().boundCutPower = {0, 0, 0.24f};
    }
    Until([&] { return Ball().Position().z < z && (!backspin || Ball().CanBeHit()); }, 5, "no return came");
  }

  void AwaitLanding() {
    Until([] { return Ball().rallyCount == 3; }, 1, "the stroke missed");
    Until([] { return !Ball().noHit; }, 3, "the stroke did not land");
  }
};

TEST_F(StrokeJourney, EachSwipeMakesItsStrokeAndLands) {
  const struct {
    const char* what;
    Vec2 stance, step;
    int frames;
    float startZ;
    HitNumber hitNumber;
    bool isCut;
    /// The box in which it comes down: x, then z.
    Rect landing;
  } strokes[] = {
      {"drive", {0, -220}, {0, 18}, 8, -1.2f, Normal, false, {-0.1f, 0.5f, 0.2f, 0.8f}},
      {"drive to the right", {-20, -220}, {7, 18}, 8, -1.2f, Normal, false, {0.3f, 0.5f, 0.4f, 0.8f}},
      {"smash", {0, -260}, {0, 75}, 4, -1.3f, Smash, false, {-0.1f, 0.5f, 0.2f, 0.8f}},
      {"lob", {0, -280}, {}, 0, -1.2f, Lob, false, {-0.1f, 0.6f, 0.2f, 0.8f}},
      {"short", {0, -150}, {}, 0, -1, Short, false, {-0.1f, 0, 0.2f, 0.7f}},
      {"cut", {0, -150}, {0, -4}, 20, -1.1f, Normal, true, {-0.1f, 0.5f, 0.2f, 0.8f}},
  };
  for (const auto& [what, stance, step, frames, startZ, hitNumber, isCut, landing] : strokes) {
    SCOPED_TRACE(what);
    ServeAndAwaitReturn(stance, startZ);
    Swipe(step, frames);
    AwaitLanding();
    EXPECT_EQ(Match().player->hitNumber, hitNumber);
    EXPECT_EQ(Match().player->cutCheck, isCut);
    const Vec3 at = Ball().Position();
    EXPECT_TRUE(landing.Contains({at.x, at.z})) << at.x << ", " << at.z;
  }
}

TEST_F(StrokeJourney, ABackspinBallThatDiesNearTheNetIsDrivenOntoTheTable) {
  // A cut that lands just over the net creeps on at a walking pace and drops before it comes any deeper.
  ServeAndAwaitReturn({0, -160}, -0.6f, true);
  Vec3 met;
  for (int frame = 0; frame < 8 && Ball().rallyCount == 2; ++frame) {
    met = Ball().Position();
    Swipe({0, 18}, 1);
  }
  AwaitLanding();
  EXPECT_EQ(Match().player->hitNumber, Normal);
  EXPECT_GT(met.z, -0.8f);
  EXPECT_LT(Ball().Position().z, kTableTop.Max().y);
}

TEST_F(StrokeJourney, ACutChecksOnTheBounceAndASlantedOneKicksSideways) {
  for (const auto& [step, kick] : {std::pair{Vec2(0, -4), Vec2(0, -1.15f)}, {Vec2(3, -4), Vec2(-0.64f, 0)}}) {
    ServeAndAwaitReturn({0, -150}, -1.1f);
    Swipe(step, 20);
    AwaitLanding();
    const Vec3 before = Ball().myRD->Velocity();
    Frame();
    const Vec3 change = Ball().myRD->Velocity() - before;
    EXPECT_LT(glm::distance(Vec2(change.x, change.z), kick), 0.05f) << change.x << ", " << change.z;
  }
}

TEST_F(StrokeJourney, AHookedFollowThroughCurvesTheBallThatWay) {
  for (const float side : {-1.f, 1.f}) {
    ServeAndAwaitReturn({0, -220}, -1.2f);
    Swipe({0, 18}, 5);
    Swipe({side * 25, 0}, 8);
    AwaitLanding();
    EXPECT_GT(side * Ball().Position().x, 0.1f);
    Wait(1.5);
    EXPECT_EQ(side < 0 ? SaveData::SpinCurveLeftCount : SaveData::SpinCurveRightCount, 1);
  }
}

TEST_F(StrokeJourney, ANoviceBeatsTheFirstOpponentButNotTheChampionAndBothSidesLandTheirShots) {
  Run("autoplay novice");
  for (const int opponent : {0, 99}) {
    const Tally tally = PlayForBalance(*this, opponent, 30);
    SCOPED_TRACE(Describe(tally));
    EXPECT_EQ(tally.games.good, opponent == 0 ? tally.games.all : 0);
    EXPECT_GT(tally.hits, 3 * tally.points.all);
    EXPECT_GT(tally.player.shots.at("drive").Fraction(), 0.85);
    EXPECT_GT(tally.computer.shots.at(opponent == 0 ? "centre" : "edge").Fraction(), 0.9);
    EXPECT_EQ(tally.computer.shots.at("serve").Fraction(), 1);
  }
}

}  // namespace

/*
 * Plays the player's racket on a practice court with queued touches and checks the strokes that
 * come out. The fixture is itself a practice court, so the tests reach the ball, the umpire and
 * the racket directly, while a listener on onHit counts the strokes and keeps the speed of the
 * last one. Tests about receiving first call ReceiveUntil to bring a served ball to a known depth.
 */
#include <gtest/gtest.h>

#include "data/save_data.h"
#include "engine/input/frame_pacer.h"
#include "engine/physics/rigid_body.h"
#include "support/practice_court.h"

namespace {

using Kind = InputEvent::Kind;

struct PlayerRacketTest : testing::Test, PracticeCourt {
  // Bases are built before members, so the court already exists when this reference is bound.
  RacketPlay& racket = court.player;
  int hits = 0;
  Vec3 velocity;

  PlayerRacketTest() {
    racket.onHit.Add([this] {
      ++hits;
      // Read inside the event, because the following frames change the ball's speed.
      velocity = ball.myRD->Velocity();
    });
  }

  /// The computer serves down the very middle, its window narrowed to nothing; returns when the ball has bounced and
  /// come to that depth.
  void ReceiveUntil(float z) {
    court.enemy.aI->AimSidePositionLeft = court.enemy.aI->AimSidePositionRight = 0;
    court.camera.movePosition = false;
    NewRally(false);
    ASSERT_TRUE(RunUntil([&] { return ball.Position().z < z; }));
  }

  /// Drags at a steady speed, in canvas units a second, as a window that draws at that rate would report it.
  void DragAtPictureRate(Vec2 from, Vec2 speed, int picturesPerSecond) {
    FramePacer pacer;
    const auto picture = [&](Kind kind, Vec2 point) {
      const InputEvent event{.kind = kind, .position = point};
      // A picture and a frame of the game are not the same length: with steps of a sixtieth, a
      // picture at 20 a second covers three frames, while at 144 many cover none. The events are
      // queued by frame, just before that frame runs.
      for (const auto& frame : pacer.Advance(1.0 / picturesPerSecond, {event})) {
        for (const InputEvent& each : frame) Input::Queue(each);
        RunFrames(1);
      }
    };
    const Vec2 step = speed * Screen::PixelsPerUnit() / static_cast<float>(picturesPerSecond);
    Vec2 point = PointFor(from);
    picture(Kind::Down, point);
    // A quarter of a second at rest comes before a quarter of a second of dragging. A speed of
    // 1200 therefore covers 300 canvas units at each rate: 5 steps of 60 at 20 a second, 15 steps
    // of 20 at 60.
    for (int i = 1; i < picturesPerSecond / 4; ++i) picture(Kind::Move, point);
    for (int i = 0; i < picturesPerSecond / 4; ++i) picture(Kind::Move, point += step);
    Input::Queue({.kind = Kind::Up, .position = point});
    RunFrames(1);
  }
};

TEST_F(PlayerRacketTest, TheSameSwipeMakesTheSameStrokeAtAnyPictureRate) {
  const struct {
    Vec2 speed;
    HitNumber hitNumber;
  } swipes[] = {{{200, 1200}, HitNumber::Normal}, {{-300, 3600}, HitNumber::Smash}};
  for (const auto& [speed, hitNumber] : swipes) {
    std::optional<Vec3> first;
    for (const int rate : {60, 20, 144}) {
      // Power falls with stamina, so a racket still tired from the last rate would make a
      // different stroke.
      racket.stamina = racket.maxStamina;
      racket.StaminaRecovery();
      racket.PlaceAt(racket.startRacketPosition + Vec3(0, 0, -0.4f));
      ReceiveUntil(-0.6f);
      const int before = hits;
      DragAtPictureRate({0, -2.1f}, speed, rate);

      ASSERT_EQ(hits, before + 1) << rate;
      EXPECT_EQ(racket.hitNumber, hitNumber) << rate;
      // The first rate is compared with itself, and each later one with the rate just before it.
      EXPECT_LT(glm::distance(velocity, first.value_or(velocity)), 0.01f) << rate;
      first = velocity;
    }
  }
}

TEST_F(PlayerRacketTest, OnlyASwipeServesAndOnlyARealStrokeIsCounted) {
  NewRally(true);
  Touch(Kind::Down, {0.3f, -1.4f});
  RunSeconds(0.5f);
  EXPECT_EQ(hits, 0);
  EXPECT_EQ(SaveData::ServeCount, 0);
  EXPECT_NEAR(ball.Position().x, 0.3f, 1e-3f);

  Touch(Kind::Move, {0.3f, -1.35f});
  RunFrames(5);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(SaveData::ServeCount, 1);
  EXPECT_TRUE(umpire.playerShot);
}

TEST_F(PlayerRacketTest, AFingerThatComesDownOnTheBallIsNoSmash) {
  racket.PlaceAt({1, 0.95f, -2.2f});
  ReceiveUntil(-1.3f);
  // The racket leaps from x 1 to the ball in one touch. That leap must not be taken for a fast
  // swipe.
  Touch(Kind::Down, {0, -1.4f});
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(racket.hitNumber, HitNumber::Short);
}

TEST_F(PlayerRacketTest, ItFollowsTheLowerOfTwoFingersAndStaysOnItsOwnHalf) {
  NewRally(false);
  Touch(Kind::Down, {0.3f, 1}, 0);
  // The finger points beyond the net at z 1, so the racket stops at -0.15.
  EXPECT_FLOAT_EQ(racket.Position().z, -0.15f);
  Touch(Kind::Down, {-0.4f, -2}, 1);
  EXPECT_LT(glm::distance(racket.Position(), Vec3(-0.4f, 0.95f, -2)), 0.01f);
}

TEST_F(PlayerRacketTest, HardBallsTireItAndAPointGivesSomeStaminaBack) {
  const float fresh = racket.power;
  for (int i = 0; i < 5; ++i) {
    ReceiveUntil(-1);
    ball.smashCheck = true;
    ASSERT_TRUE(RunUntil([&] { return hits > i; }));
  }
  // Five hard balls at 10 each. The recovery below adds a tenth of the maximum.
  EXPECT_FLOAT_EQ(racket.stamina, racket.maxStamina - 50);
  EXPECT_LT(racket.power, fresh);
  EXPECT_GT(racket.slide, 0);

  racket.StaminaRecovery();
  EXPECT_FLOAT_EQ(racket.stamina, 1.1f * racket.maxStamina - 50);
}

}  // namespace

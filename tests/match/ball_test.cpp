/*
 * Hits the ball on a court without players and checks the call, the count of landings and which
 * hits and taps are taken. The server stands at negative z, so a good serve flies towards positive
 * z. A test begins with NewRally, whose argument says whether the player serves, so that nothing
 * of the last rally counts.
 */
#include <gtest/gtest.h>

#include "engine/physics/rigid_body.h"
#include "support/practice_court.h"

namespace {

using Kind = InputEvent::Kind;

/// A court on which nobody returns the ball.
struct Ball : testing::Test, PracticeCourt {
  Ball() {
    court.enemy.GetNode().Hide();
    court.player.GetNode().Hide();
  }

  void Tap() {
    Touch(Kind::Down, {0, -2});
    Touch(Kind::Up, {0, -2});
  }
};

constexpr Vec3 kGoodServe(0, -2.5f, 2.5f), kLetServe(0, -1.2f, 2.5f);

TEST_F(Ball, AServeEndsWithTheRightCallAndLandsOnlyWhenItIsGood) {
  const struct {
    const char* what;
    Vec3 velocity;
    const char* call;
    int landings;
  } cases[] = {
      {"good, and not returned", kGoodServe, "two bounces", 1},
      {"straight over the net", {0, 1.5f, 3}, "out", 0},
      {"wide", {1.6f, -2.5f, 2.5f}, "out", 0},
      {"twice on its own half", {0, -1, 1}, "two bounces", 0},
      {"into the net", {0, -1.04f, 2.5f}, "net", 0},
      {"over the cord", kLetServe, "let", 1},
  };
  for (const auto& [what, velocity, call, landings] : cases) {
    NewRally(true);
    ASSERT_TRUE(ball.Hit(velocity));
    EXPECT_EQ(Call(), call) << what;
    EXPECT_EQ(umpire.landings, landings) << what;
  }
}

TEST_F(Ball, OnlyAFiniteHitOnALiveBallThatHasLandedIsTaken) {
  NewRally(true);
  EXPECT_FALSE(ball.Hit({NAN, 0, 1}));
  EXPECT_FALSE(ball.Hit({0, INFINITY, 1}));
  // The refused hits must not have begun the serve either, as the same ball is served next.
  EXPECT_FALSE(umpire.serve);

  ASSERT_TRUE(ball.Hit(kGoodServe));
  // The serve is still in the air, so a return is refused until it has landed beyond the net.
  EXPECT_FALSE(ball.Hit({0, 1, -3}));
  ASSERT_TRUE(RunUntil([&] { return umpire.landings == 1; }));
  EXPECT_TRUE(ball.Hit({0, 2, -3}));
  EXPECT_EQ(ball.rallyCount, 2);

  NewRally(true);
  ball.Hit(kLetServe);
  ASSERT_EQ(Call(), "let");
  EXPECT_FALSE(ball.Hit({0, 2, -3}));
}

TEST_F(Ball, ABallThatLiesStillOrNeverComesDownEndsTheRally) {
  NewRally(true);
  ball.GetNode().SetPosition({0, 0.8f, -1});
  // A hit without speed puts the ball in play and lets it drop where it is.
  ball.Hit({});
  EXPECT_EQ(Call(), "two bounces");

  NewRally(true);
  ball.Hit(kGoodServe);
  // Changed in flight, the negative force keeps the ball from coming down.
  ball.downForce = -0.1f;
  EXPECT_EQ(Call(), "out");
}

TEST_F(Ball, BackspinSlowsItButNeverTurnsItRound) {
  NewRally(true);
  ball.Hit({0, 5, 2});
  ball.cutForce = -0.01f;
  RunSeconds(1.5f);
  // The backspin has taken the forward speed from 2 to 1, and not below zero.
  EXPECT_NEAR(ball.myRD->Velocity().z, 1, 0.06f);
}

TEST_F(Ball, OnlyTheServersQuickDoubleTapTossesIt) {
  NewRally(false);
  Tap();
  Tap();
  EXPECT_FALSE(ball.serveThrow);

  NewRally(true);
  Tap();
  RunSeconds(0.4f);
  // At 0.4 s this tap is too late for the first, but it opens a new pair, which the next tap
  // completes.
  Tap();
  EXPECT_FALSE(ball.serveThrow);
  Tap();
  RunSeconds(0.3f);
  EXPECT_GT(ball.Position().y, 1.25f);
  EXPECT_EQ(Call(), "two bounces");
  EXPECT_EQ(umpire.landings, 0);
}

TEST_F(Ball, TheTapsOfOneServeDoNotReachIntoTheNext) {
  // Repeated, since taps left over from one serve would first show in a later one.
  for (int serve = 1; serve <= 3; ++serve) {
    NewRally(true);
    Tap();
    RunSeconds(0.2f);
    Tap();
    EXPECT_TRUE(ball.serveThrow) << "serve " << serve;
  }

  NewRally(true);
  Tap();  // As a quick swipe begins, which serves before the window has closed.
  NewRally(true);
  Tap();
  EXPECT_FALSE(ball.serveThrow);
}

}  // namespace

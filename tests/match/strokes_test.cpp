/*
 * Compares the stroke formulas with fixed numbers, without a scene or a match: a ball's place and
 * a swipe's strength go in, and a velocity, a downward force and a cut come out. The last test
 * covers the record of moves from which a swipe's power is taken.
 */
#include "match/racket/strokes.h"

#include <gtest/gtest.h>

#include "match/racket/swipe.h"

namespace {

testing::AssertionResult Near(Vec3 actual, Vec3 expected) {
  if (glm::distance(actual, expected) < 1e-3f) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

TEST(Strokes, TheSwipesStrengthAndTheBallsPlaceShapeTheShot) {
  using enum HitNumber;
  // The first lob and the short share one weak swipe; the ball's depth, -2 against -1.7, tells
  // them apart. A forward power of 1.5 still makes a normal stroke, and 2 a smash.
  const struct {
    const char* what;
    Vec3 ball, addPower;
    Stroke expected;
  } cases[] = {
      {"lob", {0, 1, -2}, {0.02f, 0, 0.1f}, {Lob, {0.02f, 2.8f, 2.59f}, 0.0008f, 0}},
      {"low lob", {0, 0.7f, -2}, {}, {Lob, {0, 3.3f, 2.59f}, 0.0008f, -0.005f}},
      {"short", {0, 1, -1.7f}, {0.02f, 0, 0.1f}, {Short, {0, 2.3f, 2.85f}, -0.0006f, -0.01f}},
      {"normal", {0, 0.9f, -1.6f}, {0.3f, 0, 1.5f}, {Normal, {0.8f, 1.92f, 3.5f}, 0.002183f, 0}},
      {"normal near the net", {0, 1.2f, -0.8f}, {0, 0, 0.5f}, {Normal, {0.1f, 0.6503f, 3.5f}, 0.001917f, 0}},
      {"smash", {0, 1.2f, -1.47f}, {0.5f, 0, 2}, {Smash, {1.1f, 0.4f, 4.5f}, 0.005958f, 0}},
      {"low straight smash", {0, 0.9f, -1.2f}, {0, 0, 2}, {Smash, {0, 1.65f, 4.5f}, 0.007588f, 0}},
  };
  for (const auto& [what, ball, addPower, expected] : cases) {
    const Stroke stroke = RallyStroke({ball, addPower, 0.5f, 10, 0.1f}, {});
    EXPECT_EQ(stroke.hitNumber, expected.hitNumber) << what;
    EXPECT_TRUE(Near(stroke.velocity, expected.velocity)) << what;
    // The expected forces are rounded to six decimals, hence the small tolerance.
    EXPECT_NEAR(stroke.downForce, expected.downForce, 2e-6f) << what;
    EXPECT_EQ(stroke.cutForce, expected.cutForce) << what;
  }
}

TEST(Strokes, AServeIsWeakOrStrongAndItsPowerIsCapped) {
  const auto serve = [](Vec3 addPower, bool tossed) {
    return ServeStroke({.ball = {0, 1.2f, -1.4f}, .addPower = addPower, .scatter = 0.1f}, tossed, {});
  };
  EXPECT_TRUE(Near(serve({0.1f, 0, 0.4f}, false).velocity, {0.1f, -2.5f, 2.5f}));
  // However hard the swipe, here 9, the depth speed stops at 4.5.
  EXPECT_TRUE(Near(serve({0.5f, 0, 9}, false).velocity, {1, -3, 4.5f}));
  EXPECT_TRUE(Near(serve({0, 0, 1}, true).velocity, {0.1f, -3, 2.5f}));
  EXPECT_NEAR(serve({0, 0, 1}, true).downForce, 0.007f, 1e-6f);
}

TEST(Strokes, AStraightCutChecksTheBallAndASlantedOneThrowsItSideways) {
  // Angles wrap at 180, so 175 and -180 both count as straight, while 170 is already slanted. A
  // positive slant throws the ball to negative x and a negative one to positive x.
  EXPECT_TRUE(Near(CutKick(175, 1, false), {0, 0, -0.22f}));
  EXPECT_TRUE(Near(CutKick(-180, 1, true), {0, 0, -0.11f}));
  EXPECT_TRUE(Near(CutKick(170, 1, false), {-0.12f, 0, 0}));
  EXPECT_TRUE(Near(CutKick(-135, 1, false), {0.12f, 0, 0}));
}

TEST(Swipe, TakesTheLargestOfFiveMovesAlongTheTableAndTheNewestAcrossIt) {
  Swipe swipe;
  swipe.Record({0.3f, 0, 0});
  EXPECT_EQ(swipe.Power(2), Vec3(0));

  swipe.Record({0.3f, 0, -0.5f});
  for (int i = 0; i < 4; ++i) swipe.Record({-0.1f, 0, 0.1f});
  // The backward move of 0.5 is still among the last five and counts by its size; the moves of 0.1
  // alone would give 0.2. Across the table the newest move counts: -0.1 times 2.
  EXPECT_TRUE(Near(swipe.Power(2), {-0.2f, 0, 1.4f}));
  // One more move pushes the 0.5 out, which leaves 0.1 as the largest along the table and 0 as the
  // newest across it.
  swipe.Record({});
  EXPECT_TRUE(Near(swipe.Power(2), {0, 0, 0.2f}));
}

}  // namespace

/*
 * Checks the curves that shape a movement and the animator that runs states over time. A state
 * calls its pose with its progress and raises its events on the way; triggers, integers and
 * follow-up states decide what plays next. The fixture writes progress and events into fields that
 * the tests read after stepping frames.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "engine/anim/curve.h"
#include "engine/scene/node.h"
#include "support/frames.h"

TEST(Curve, HoldsItsEndsAndEasesBetweenKeys) {
  // A key's easing shapes the stretch that leads to it. At time 3 the ease-in has covered a
  // quarter of the way from 20 to 0, which gives 15; the hold keeps 0 until time 5.
  const Curve curve{{1, 10}, {2, 20}, {4, 0, Ease::In}, {5, 7, Ease::Hold}};
  const struct { float time, value; } cases[] = {{-3, 10}, {1.5f, 15}, {2, 20}, {3, 15}, {4.99f, 0}, {5, 7}, {9, 7}};
  for (auto [time, value] : cases) EXPECT_FLOAT_EQ(curve(time), value) << time;
  EXPECT_GT((Curve{{0, 0}, {1, 1, Ease::OutBack}}(0.6f)), 1);
}

TEST(Curve, EveryEasingRunsFromZeroToOne) {
  using namespace Ease;
  for (Easing easing : {Linear, Hold, In, Out, InOut, InCubic, OutCubic, InBack, OutBack, OutBounce}) {
    for (float t : {-1.f, 0.f, 1.f, 2.f}) EXPECT_FLOAT_EQ(easing(t), Clamp01(t));
  }
}

class AnimatorTest : public testing::Test {
 protected:
  Animator::Pose Record() {
    return [this](float t) { progress = t; };
  }
  Action Note(char mark) {
    return [this, mark] { notes += mark; };
  }

  // Declared before the animator, since members are initialised in this order.
  Node& node = Scenes::Root().AddChild();
  Animator& animator = node.Add<Animator>();
  // Below any progress a pose can report, so an untouched value shows that no pose ran.
  float progress = -1;
  std::string notes;
};

TEST_F(AnimatorTest, RaisesEachEventOnceAPassInOrderAtAnySpeed) {
  animator.State("Intro", 0.5f, Record()).At(1, Note('b')).At(0, Note('a')).Then("Idle");
  animator.State("Idle", 1).At(0.25f, Note('x')).At(0.75f, Note('y')).Loop();
  RunFrames(29);
  EXPECT_EQ(notes, "a");
  RunFrames(1);
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(animator.CurrentState(), "Idle");
  // One frame now covers 2.5 seconds, two and a half passes of the loop, so x is raised three
  // times and y twice.
  animator.speed = 150;
  RunFrames(1);
  EXPECT_EQ(notes, "abxyxyx");
}

TEST_F(AnimatorTest, DisablingHoldsItAndHidingRewindsIt) {
  animator.State("First", 1, Record());
  animator.State("Second", 1, Record());
  animator.Play("Second");
  RunSeconds(0.5f);
  animator.SetEnabled(false);
  // Set while disabled, the trigger is kept and restarts the state once the animator is enabled.
  animator.SetTrigger("Second");
  RunSeconds(1);
  EXPECT_NEAR(progress, 0.5f, 0.001f);
  animator.SetEnabled(true);
  RunSeconds(0.25f);
  EXPECT_NEAR(progress, 0.25f, 0.001f);
  node.Hide();
  node.Show();
  EXPECT_EQ(animator.CurrentState(), "First");
  EXPECT_EQ(progress, 0);
}

TEST_F(AnimatorTest, AnIntegerEntersItsStateOnlyWhenItChanges) {
  animator.State("Idle").When("motion", 0);
  animator.State("Swing", 1).When("motion", 3).When("motion", 4).At(0, Note('s'));
  // The repeated 3 doesn't restart the swing, and 9 matches no state, so the last swing stays
  // current.
  for (int motion : {3, 3, 0, 4, 9}) {
    animator.SetInteger("motion", motion);
    RunFrames(2);
  }
  EXPECT_EQ(notes, "ss");
  EXPECT_EQ(animator.CurrentState(), "Swing");
}

TEST_F(AnimatorTest, AnEventMayHideItsOwnNode) {
  // With no duration the state passes all its events in one frame; hiding the node midway must
  // drop the rest and the follow-up state.
  animator.State("Close", 0).At(0.5f, [this] { node.Hide(); }).At(1, Note('!')).Then("Gone");
  animator.State("Gone");
  RunFrames(3);
  EXPECT_EQ(notes, "");
  EXPECT_EQ(animator.CurrentState(), "Close");
}

TEST_F(AnimatorTest, OnlyTheUnscaledClockRunsThroughAPause) {
  animator.State("Open", 0.5f, Record());
  Time::scale = 0;
  RunSeconds(1);
  EXPECT_EQ(progress, 0);
  // Switching the clock is enough for the halted state to run on to its end.
  animator.clock = Animator::Clock::Unscaled;
  RunSeconds(1);
  EXPECT_EQ(progress, 1);
}

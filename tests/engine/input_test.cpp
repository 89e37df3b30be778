/*
 * Feeds finger events to Input or to a FramePacer and checks what single frames make of them.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

#include "engine/input/frame_pacer.h"
#include "support/frames.h"

namespace {

using Kind = InputEvent::Kind;

TEST(Input, ADoubleTapWithinOnePictureIsSeenAsTwoPressesAndReleases) {
  // The four events arrive at once, yet each gets a frame of its own so that no press is lost; the
  // fifth frame is quiet.
  for (Kind kind : {Kind::Down, Kind::Up, Kind::Down, Kind::Up}) Input::Queue({kind});
  std::string seen;
  for (int frame = 0; frame < 5; ++frame) {
    RunFrames(1);
    seen += Input::PointerPressed() ? 'v' : Input::PointerReleased() ? '^' : '.';
  }
  EXPECT_EQ(seen, "v^v^.");
}

TEST(Input, ASecondFingerIsATouchButNotThePointer) {
  Input::Queue({Kind::Down, 4, {10, 10}});
  RunFrames(1);
  Input::Queue({Kind::Down, 2, {90, 90}});
  RunFrames(1);
  EXPECT_EQ(Input::Touches().size(), 2u);
  EXPECT_FALSE(Input::PointerPressed());
  // The finger that came first stays the pointer, though the second has the lower id.
  EXPECT_EQ(Input::PointerPosition(), Vec2(10, 10));
}

TEST(FramePacer, ASteadySwipeMovesTheSameEachFrameAtAnyPictureRate) {
  for (int picturesPerSecond : {20, 33, 60, 144}) {
    FramePacer pacer;
    pacer.Advance(0, {{Kind::Down}});
    int frames = 0;
    for (int picture = 1; picture <= picturesPerSecond; ++picture) {
      // 600 units in a second of 60 frames make 10 a frame, however many pictures share them.
      const Vec2 finger(0, 600.f * picture / picturesPerSecond);
      for (const auto& events : pacer.Advance(1.0 / picturesPerSecond, {{Kind::Move, 0, finger}})) {
        EXPECT_NEAR(events.back().position.y, 10.f * ++frames, 0.01) << picturesPerSecond;
      }
    }
    EXPECT_NEAR(frames, 60, 1) << picturesPerSecond;
  }
}

TEST(FramePacer, AStallCostsTimeRatherThanABurstOfFrames) {
  FramePacer pacer;
  // Three seconds would be 180 frames. Five come out, and the next call shows that the rest are
  // dropped, not owed.
  EXPECT_EQ(pacer.Advance(3, {}).size(), 5u);
  EXPECT_EQ(pacer.Advance(1.0 / 60, {}).size(), 1u);
}

}  // namespace

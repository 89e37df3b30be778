/*
 * Drives a list of fifty button rows with fingers and the wheel and checks where it comes to rest,
 * what is visible and what was clicked. A test sends events through the fixture's helpers, waits
 * in RestingOffset until the motion has ended, then reads the offset. Offset 0 shows the first row
 * and grows towards the end, while position runs the other way, from 1 at the top to 0 at the end.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "ui_fixture.h"

namespace {

/// A view 400 high onto rows of 100, which are buttons.
class UiScrolling : public UiTest {
 protected:
  UiScrolling() {
    view.Content().Add<Column>(Flow{.fit = true});
    AddRows(50);
    RunFrames(1);
  }

  void AddRows(int count) {
    for (int i = 0; i < count; ++i) {
      // Numbers go on from the rows already there, so rows added later start at 50 and no label
      // repeats.
      const int number = static_cast<int>(view.Content().Children().size());
      Node& row = AddNode(view.Content(), {0, 100});
      row.Add<Button>([this, number] { clicked.push_back(number); });
      row.Add<Label>(std::to_string(number));
    }
  }
  float RestingOffset() {
    EXPECT_TRUE(RunUntil([&] { return !view.IsMoving(); }, 5));
    return view.Offset();
  }

  ScrollView& view = AddNode(canvas, {300, 400}).Add<ScrollView>();
  std::vector<int> clicked;
};

TEST_F(UiScrolling, ADragMovesTheRowsInsteadOfClickingOne) {
  Drag({0, -50}, {0, 100});
  // Held still for these frames, the finger lets go without a fling. The offset of 150 shows the
  // content from 150 to 550, which is rows 1 to 5.
  RunFrames(20);
  Up({0, 100});
  EXPECT_NEAR(RestingOffset(), 150, 0.01);
  EXPECT_THAT(Ui::VisibleTexts(), testing::ElementsAre("1", "2", "3", "4", "5"));

  Tap({0, 220});  // Over the clipped part of a row.
  Drag({0, 0}, {0, 4});
  Up({0, 4});
  EXPECT_THAT(clicked, testing::ElementsAre(3));
}

TEST_F(UiScrolling, AFlingCoastsToARowWhileTheGameIsPausedAndATouchCatchesIt) {
  Time::scale = 0;
  view.rowPitch = 100;
  Drag({0, -150}, {0, 87});
  Up({0, 87});
  const float rest = RestingOffset();
  EXPECT_GT(rest, 450);
  EXPECT_NEAR(std::remainder(rest, 100), 0, 0.01);

  Drag({0, -150}, {0, 87});
  Up({0, 87});
  RunFrames(3);
  const float caughtAt = view.Offset();
  Tap({0, 0});
  // Half a row pitch is the farthest that a caught list has to go to its nearest row.
  EXPECT_NEAR(RestingOffset(), caughtAt, 50);
  EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(UiScrolling, TheEndsStretchAndSpringBack) {
  Drag({0, 190}, {0, -390});
  EXPECT_THAT(view.Offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-140)));
  Up({0, -390});
  EXPECT_NEAR(RestingOffset(), 0, 0.01);

  // Fifty rows of 100 less the view's 400 leave a range of 4600, so this is offset 4370. The quick
  // pull of 200 brings it to 4570, and the fling carries it to the end.
  view.SetPosition(0.05f);
  Drag({0, -150}, {0, 50}, 3);
  Up({0, 50});
  EXPECT_NEAR(RestingOffset(), 4600, 0.01);
}

TEST_F(UiScrolling, TheWheelMovesByRowsAlsoInSmallTurns) {
  view.rowPitch = 100;
  // The first notch turns up at the top and must leave nothing over. The two whole turns and four
  // quarters down then make three rows, or 300.
  for (float notches : {1.f, -1.f, -1.f, -0.25f, -0.25f, -0.25f, -0.25f})
    Send({.kind = InputEvent::Kind::Wheel, .notches = notches});
  EXPECT_NEAR(RestingOffset(), 300, 0.01);
}

TEST_F(UiScrolling, NewRowsLeaveTheViewWhereItIsUnlessAPositionWasAskedFor) {
  view.SetPosition(0.5f);
  RunFrames(1);
  AddRows(10);
  RunFrames(1);
  EXPECT_NEAR(view.Offset(), 2300, 0.01);

  AddRows(940);
  // No frame runs after the rows are added, so the position must already reckon with all thousand.
  view.SetPosition(0);
  EXPECT_THAT(Ui::VisibleTexts(), testing::ElementsAre("996", "997", "998", "999"));
}

TEST_F(UiScrolling, AScrollbarShowsAndSetsThePosition) {
  Scrollbar& bar = AddNode(canvas, {20, 400}, {200, 0}).Add<Scrollbar>(view);
  bar.thumb = AddNode(bar.GetNode());
  RunFrames(1);
  EXPECT_FLOAT_EQ(bar.thumb->localPosition.y + bar.thumb->size.y / 2, 200);
  // The thumb can travel the bar's length less its own, and a quarter of that downwards takes the
  // position from 1 to 0.75.
  Drag({200, 190}, {200, 190 - (400 - bar.thumb->size.y) / 4});
  EXPECT_NEAR(view.Position(), 0.75, 0.001);

  // Let go, a list of rows comes to rest on the nearest.
  view.rowPitch = 100;
  // Position 0.75 is offset 1150, which is no multiple of the pitch, so the list still has to
  // move.
  Up({200, 190 - (400 - bar.thumb->size.y) / 4});
  EXPECT_NEAR(RestingOffset(), 1200, 0.01);
}

TEST_F(UiScrolling, AnUpsideDownEndlessStripFollowsItsFingerAndStaysWhereItIsPut) {
  ScrollView& strip = AddNode(canvas, {400, 100}, {0, 300}).Add<ScrollView>(Axis::Horizontal);
  strip.bounded = false;
  strip.GetNode().SetLocalEuler({0, 0, 180});
  strip.Content().localPosition.x = -500;
  // Turned by 180 degrees, the strip's own x axis points left on the canvas, so a pull of 200 to
  // the right takes the content from -500 to -700.
  Drag({-100, 300}, {100, 300});
  RunFrames(20);
  Up({100, 300});
  RunFrames(20);
  EXPECT_NEAR(strip.Content().localPosition.x, -700, 0.01);
}

}  // namespace

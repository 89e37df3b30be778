/*
 * Builds small trees of nodes, runs a frame and compares where the layouts put the children. Sizes
 * and texts are then changed directly and another frame is run, with no call to ask for a new
 * layout. Positions are centres relative to the parent, with y upwards.
 */
#include "engine/ui/layout.h"

#include "engine/ui/label.h"
#include "ui_fixture.h"

namespace {

using UiLayout = UiTest;

/// Centre and size, in the parent.
auto PlaceOf(const Node& node) {
  return std::array{node.localPosition.x, node.localPosition.y, node.size.x, node.size.y};
}

auto Is(float x, float y, float width, float height) {
  return testing::Pointwise(testing::FloatNear(0.01f), std::array{x, y, width, height});
}

TEST_F(UiLayout, ARowSharesWhatIsLeftAndFollowsItsChildrenWithoutBeingTold) {
  Node& row = AddNode(canvas, {400, 60});
  row.Add<Row>(Flow{.gap = 10, .padding = {20, 5}});
  Node& fixed = AlignSelf(AddNode(row, {40, 20}), Align::Top);
  Node& one = Grow(AddNode(row));
  Node& two = Grow(AddNode(row), 2);
  Node& badge = Pin(AddNode(row, {10, 10}), {.right = 2, .bottom = 4});
  RunFrames(1);
  // Padding takes 40, the two gaps 20 and the fixed child 40, which leaves 300 to share as 100 and
  // 200. The pinned badge takes neither room nor a gap.
  EXPECT_THAT(PlaceOf(fixed), Is(-160, 15, 40, 20));
  EXPECT_THAT(PlaceOf(one), Is(-80, 0, 100, 50));
  EXPECT_THAT(PlaceOf(two), Is(80, 0, 200, 50));
  EXPECT_THAT(PlaceOf(badge), Is(193, -21, 10, 10));

  // A hidden child gives up its gap as well, so the other gets 200 - 40 - 10 - 40 = 110.
  one.Hide();
  row.size.x = 200;
  RunFrames(1);
  EXPECT_THAT(PlaceOf(two), Is(25, 0, 110, 50));
  EXPECT_THAT(PlaceOf(badge), Is(93, -21, 10, 10));
}

TEST_F(UiLayout, AFullRowShrinksItsTextAndGivesTheRoomBack) {
  Node& row = AddNode(canvas, {100, 20});
  row.Add<Row>(Flow{.gap = 10, .along = Align::Center});
  AddNode(row, {30, 0});
  Label& label = AddNode(row).Add<Label>("一二三四", 20);
  label.fit = Label::Fit::Width;
  RunFrames(1);
  // The text wants 4 * 20 = 80 but the row has 60 left. With 300 there is room for 80, and
  // centring the whole content happens to leave the label's centre at 20.
  EXPECT_THAT(PlaceOf(label.GetNode()), Is(20, 0, 60, 20));
  row.size.x = 300;
  RunFrames(1);
  EXPECT_THAT(PlaceOf(label.GetNode()), Is(20, 0, 80, 20));
}

TEST_F(UiLayout, AColumnAlignsItsChildrenAlongItself) {
  Column& column = Fill(AddNode(canvas), {25, 300}).Add<Column>(Flow{.gap = 20});
  Node& first = AddNode(column.GetNode(), {0, 40});
  Node& last = AddNode(column.GetNode(), {0, 40});
  const struct {
    Align along;
    float firstY, lastY;
  } cases[] = {{Align::Top, 80, 20}, {Align::Center, 30, -30}, {Align::Bottom, -20, -80}, {Align::Stretch, 80, -80}};
  // The column is 400 by 200 and its children take 100 with the gap. Stretch keeps their heights
  // and widens the gap until they touch both ends.
  for (auto [along, firstY, lastY] : cases) {
    column.along = along;
    RunFrames(1);
    EXPECT_THAT(PlaceOf(first), Is(0, firstY, 400, 40));
    EXPECT_THAT(PlaceOf(last), Is(0, lastY, 400, 40));
  }
}

TEST_F(UiLayout, APinnedCardGrowsAndShrinksWithTheTextDeepInsideIt) {
  Node& card = Pin(AddNode(canvas), {.left = 100, .right = 100, .bottom = 0});
  card.Add<Column>(Flow{.padding = 10, .fit = true});
  Node& row = AddNode(card);
  row.Add<Row>(Flow{.fitAcross = true});
  AddNode(row, {30, 30});
  Label& label = Grow(AddNode(row)).Add<Label>(std::string(), 20);
  label.fit = Label::Fit::Height;
  label.lineHeight = 1.25f;

  label.SetText("卓球卓球卓球卓球卓球卓球卓球卓球卓球卓球卓");
  RunFrames(1);
  // The card is 450 - 200 = 250 wide. Less padding and the 30 wide neighbour, 200 remain, or ten
  // characters a line, so 21 need three lines of 25. With the padding that makes 95.
  EXPECT_THAT(PlaceOf(card), Is(0, -352.5f, 250, 95));
  EXPECT_EQ(label.Lines().size(), 3);
  label.SetText("卓球");
  RunFrames(1);
  // One line of 25 is lower than its neighbour, so the 30 high node sets the height: 30 + 20 = 50.
  EXPECT_THAT(PlaceOf(card), Is(0, -375, 250, 50));
}

TEST_F(UiLayout, AGridFillsRowByRowAndCentresTheLast) {
  Node& grid = AddNode(canvas, {320, 0});
  grid.Add<Grid>(Cells{.columns = 3, .cell = {0, 50}, .gap = {10, 20}, .fit = true});
  for (int i = 0; i < 5; ++i) AddNode(grid);
  RunFrames(1);
  // A cell width of 0 shares out the room: (320 - 2 * 10) / 3 = 100. Two rows of 50 and a gap of
  // 20 make 120.
  EXPECT_THAT(PlaceOf(grid), Is(0, 0, 320, 120));
  EXPECT_THAT(PlaceOf(*grid.Children()[2]), Is(110, 35, 100, 50));
  EXPECT_THAT(PlaceOf(*grid.Children()[3]), Is(-55, -35, 100, 50));
}

}  // namespace

#include "engine/ui/row_window.h"

#include <map>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "ui_fixture.h"

namespace {

/// A view 400 high onto ten thousand rows of 90 with gaps of 10, which are buttons that say their item.
class UiRowWindow : public UiTest {
 protected:
  UiRowWindow() {
    view.rowPitch = 100;
    window.build = [this](Node& content) -> Node& {
      Node& row = AddNode(content);
      row.Add<Button>([this, &row] { clicked.push_back(shown.at(&row)); });
      row.Add<Label>("");
      return row;
    };
    window.fill = [this](Node& row, std::size_t item) {
      shown[&row] = item;
      row.Get<Label>().SetText(std::to_string(item));
      ++fills;
    };
    window.Reset(kItems);
    RunFrames(1);
  }

  float RestingOffset() {
    EXPECT_TRUE(RunUntil([&] { return !view.IsMoving(); }, 5));
    return view.Offset();
  }

  /// What the player sees, from the top down; only the rows in sight are built.
  std::vector<std::string> Seen() const {
    EXPECT_LE(window.Built(), 5U) << "a view of 400 holds parts of five rows of 100 at most";
    return Ui::VisibleTexts();
  }

  /// The items whose rows lie in the view where it is now.
  std::vector<std::string> InSight() const {
    std::vector<std::string> items;
    for (std::size_t item = 0; item < window.Count(); ++item) {
      const float top = static_cast<float>(item) * 100;
      if (top < view.Offset() + 400 && top + 90 > view.Offset()) items.push_back(std::to_string(item));
    }
    return items;
  }

  static constexpr std::size_t kItems = 10'000;
  ScrollView& view = AddNode(canvas, {300, 400}).Add<ScrollView>();
  RowWindow& window = view.Content().Add<RowWindow>(view, 100, 10);
  std::map<Node*, std::size_t> shown;
  std::vector<std::size_t> clicked;
  int fills = 0;
};

TEST_F(UiRowWindow, TheRowsInSightShowTheItemsOfTheirPlaceWhereverTheListIsMoved) {
  EXPECT_THAT(Seen(), testing::ElementsAre("0", "1", "2", "3"));
  EXPECT_FLOAT_EQ(view.Range(), kItems * 100 - 10 - 400) << "the content is as long as all its rows";

  // A fling coasts past many rows, each of which shows its own item on the way, and comes to rest on one.
  Drag({0, -150}, {0, 87}, 4);
  Up({0, 87});
  bool followed = true;
  int frames = 0;
  while (view.IsMoving() && frames++ < 300) {
    RunFrames(1);
    followed = followed && Seen() == InSight();
  }
  EXPECT_TRUE(followed);
  const float rest = RestingOffset();
  EXPECT_GT(rest, 1000);
  EXPECT_NEAR(std::remainder(rest, 100), 0, 0.01);
  const auto first = static_cast<std::size_t>(std::lround(rest / 100));
  EXPECT_LE(fills, static_cast<int>(first) + 8) << "a row is filled when its item comes into sight, not each frame";

  Tap({0, 150});  // The top row, and the fourth.
  Tap({0, -150});
  EXPECT_THAT(clicked, testing::ElementsAre(first, first + 3));

  // Half way, a finger's pull from there, and the last row, which the finger can pull past the end and let go.
  view.SetPosition(0.5f);
  RunFrames(1);
  EXPECT_THAT(Seen(), testing::ElementsAreArray(InSight()));
  Drag({0, 0}, {0, -130}, 5);
  EXPECT_THAT(Seen(), testing::ElementsAreArray(InSight()));
  Up({0, -130});
  view.SetPosition(0);
  RunFrames(1);
  EXPECT_THAT(Seen(), testing::ElementsAre("9996", "9997", "9998", "9999"));
  Drag({0, -100}, {0, 200}, 5);
  EXPECT_GT(view.Offset(), view.Range());
  EXPECT_THAT(Seen(), testing::ElementsAreArray(InSight()));
  Up({0, 200});
  EXPECT_NEAR(RestingOffset(), view.Range(), 0.01);
  Tap({0, -150});
  EXPECT_EQ(clicked.back(), kItems - 1);
}

TEST_F(UiRowWindow, AListThatChangesLengthIsShownAnew) {
  view.SetPosition(0);
  RunFrames(1);
  shown.clear();
  window.Reset(2);
  RunFrames(1);
  EXPECT_FLOAT_EQ(view.Offset(), 0) << "the view comes back within the shorter list";
  EXPECT_THAT(Seen(), testing::ElementsAre("0", "1"));
  EXPECT_EQ(shown.size(), 2U) << "the rows are filled anew";
  window.Reset(0);
  RunFrames(1);
  EXPECT_THAT(Ui::VisibleTexts(), testing::IsEmpty());
  EXPECT_FLOAT_EQ(view.Range(), 0);
}

}  // namespace

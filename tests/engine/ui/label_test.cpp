/*
 * Checks how a label breaks, shrinks and refreshes its text by asking for its lines and its fitted
 * size, without drawing anything.
 */
#include "engine/ui/label.h"

#include "engine/ui/fonts.h"
#include "ui_fixture.h"

namespace {

using UiLabel = UiTest;

TEST_F(UiLabel, LinesBreakWhereEachLanguageAllows) {
  // At size 20 a full-width character is 20 wide, so five fit in 100. In "あいうえお。か" the full stop
  // may not begin a line, so it takes the character before it along.
  const struct {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"Win the next rally", {"Win the", "next rally"}},
      {"Win\n\nnow\n", {"Win", "", "now", ""}},
      {"あいうえおかき", {"あいうえお", "かき"}},
      {"あいうえお。か", {"あいうえ", "お。か"}},
      {"あいうえしょう", {"あいうえ", "しょう"}},
      {"一二三四「五」", {"一二三四", "「五」"}},
      {"球を打ち返す", {"球を打ち", "返す"}},
      {"很好，再来一次", {"很好，", "再来一次"}},
      {"強力スマッシュ", {"強力", "スマッシュ"}},
      {"あいう100点", {"あいう", "100点"}},
      {"ＷＷＷWWWWW", {"ＷＷＷ", "WWWWW"}},
      {"WWWWWWWW", {"WWWWW", "WWW"}},
      {"WWW/WWWW", {"WWW/", "WWWW"}},
  };
  for (const auto& [text, lines] : cases) {
    EXPECT_EQ(AddNode(canvas, {100, 0}).Add<Label>(text, 20, Color(), Align::Left).Lines(), lines);
  }
}

TEST_F(UiLabel, ACentredTextLeavesNoScrapOnItsLastLine) {
  // Filling the first line would leave one character alone on the second, so the six are split
  // evenly.
  EXPECT_THAT(AddNode(canvas, {100, 0}).Add<Label>("一二三四五六", 20).Lines(),
              testing::ElementsAre("一二三", "四五六"));
}

TEST_F(UiLabel, ATextShrinksRatherThanSplittingAWordOrLeavingItsNode) {
  // Five characters in a width of 90 give 90 / 5 = 18. Ten in 100 by 20 stay on one line at about
  // 10, but a height of 35 lets two lines fit at about 15.
  const struct {
    const char* text;
    Vec2 room;
    std::size_t lines;
    float least, most;
  } cases[] = {
      {"一二三四五", {100, 20}, 1, 20, 20},
      {"一二三四五", {90, 100}, 1, 18, 18},
      {"一二三四五六七八九十", {100, 20}, 1, 9.5f, 10},
      {"一二三四五六七八九十", {100, 35}, 2, 14.5f, 15.3f},
      {"Championship", {100, 100}, 1, 13, 15},
  };
  for (const auto& [text, room, lines, least, most] : cases) {
    const Label& label = AddNode(canvas, room).Add<Label>(text, 20);
    EXPECT_EQ(label.Lines().size(), lines) << text;
    EXPECT_THAT(label.FittedFontSize(), testing::AllOf(testing::Ge(least), testing::Le(most))) << text;
  }
}

TEST_F(UiLabel, ABoundTextFollowsTheLanguageEvenWhileHiddenUntilItIsOverwritten) {
  std::string word = "Play";
  Label& label = AddNode(canvas).Add<Label>([&] { return word; });
  EXPECT_EQ(label.GetText(), "Play");
  label.GetNode().Hide();
  word = "开始";
  Label::RefreshAll();
  EXPECT_THAT(label.Lines(), testing::ElementsAre("开始"));
  // Setting a text by hand drops the binding, so the next refresh must not bring the word back.
  label.SetText("3");
  Label::RefreshAll();
  EXPECT_EQ(label.GetText(), "3");
}

TEST_F(UiLabel, BrokenBytesBecomeAMarkThatTakesRoom) {
  // 0xFF never occurs in UTF-8, and 0xE5 begins a three-byte character that is cut off. Each
  // becomes one replacement mark.
  const Label& label = AddNode(canvas).Add<Label>("a\xFFz\xE5");
  EXPECT_THAT(label.Lines(), testing::ElementsAre("a\uFFFDz\uFFFD"));
  EXPECT_GT(label.PreferredSize().x, 2.5f * label.fontSize);
  EXPECT_TRUE(Fonts::Has(U'卓'));
  EXPECT_FALSE(Fonts::Has(U'😀'));
}

}  // namespace

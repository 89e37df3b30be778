/*
 * Sends simulated touches, keys and typed text to the controls and checks what they report. Points
 * are canvas units with the origin in the centre and y upwards, so a node of 200 by 40 at the
 * origin reaches from -100 to 100 and from -20 to 20. Buttons made by the fixture append their
 * letter to one shared string, which therefore records both which handlers ran and in what order.
 */
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace {

using testing::ElementsAre;
using Kind = InputEvent::Kind;

class UiControls : public UiTest {
 protected:
  Button& AddButton(Node& parent, char name, Vec2 position = {}) {
    return AddNode(parent, {200, 40}, position).Add<Button>([this, name] { clicks += name; });
  }
  static void Type(std::string text, Kind kind = Kind::Text) { Send({.kind = kind, .text = text}); }
  static void Press(EditKey key) { Send({.kind = Kind::Key, .key = key}); }

  std::string clicks;
};

TEST_F(UiControls, AButtonClicksOnlyWhenTheFingerLiftsOverIt) {
  Button& button = AddButton(canvas, 'a');
  std::vector<ControlState> states;
  button.onState = [&](ControlState state) { states.push_back(state); };
  RunFrames(1);

  // The button ends at y = 20, so the first drag leaves it before lifting and the second begins
  // outside it. Neither may click.
  Drag({0, 0}, {0, 100});
  Up({0, 100});
  Drag({0, 100}, {0, 0});
  Up({0, 0});
  EXPECT_EQ(clicks, "");
  // Both ends lie within the half width of 100, so sliding along the button still counts as a
  // click.
  Drag({-80, 0}, {80, 0});
  Up({80, 0});
  EXPECT_EQ(clicks, "a");

  button.interactable = false;
  Tap({0, 0});
  EXPECT_EQ(clicks, "a");
  using enum ControlState;
  // The drag that began outside adds no state, and neither does the tap on the disabled button.
  EXPECT_THAT(states, ElementsAre(Normal, Pressed, Normal, Pressed, Normal, Disabled));
}

TEST_F(UiControls, AnInterruptedPressIsNoClick) {
  Button& button = AddButton(canvas, 'a');
  Node& cover = AddNode(canvas, {450, 800}).Add<HitArea>().GetNode();
  // Destroying comes last because each round starts by showing the same button again.
  const Action interruptions[] = {Input::CancelTouches, [&] { cover.Show(); }, [&] { button.GetNode().Hide(); },
                                  [&] { button.GetNode().Destroy(); }};
  for (const Action& interrupt : interruptions) {
    // The cover was added after the button and lies above it, so it has to be hidden before the
    // press.
    cover.Hide();
    button.GetNode().Show();
    Down({0, 0});
    // If no press were under way, the missing click would prove nothing.
    ASSERT_EQ(button.State(), ControlState::Pressed);
    interrupt();
    RunFrames(1);
    Up({0, 0});
  }
  EXPECT_EQ(clicks, "");
}

TEST_F(UiControls, EachFingerWorksItsOwnButtonAndAFailingHandlerStopsNothing) {
  // The throwing handler joins the one that records the letter, and 'a' must still be recorded.
  AddButton(canvas, 'a', {0, 200}).onClick.Add([] { throw std::runtime_error("broken"); });
  AddButton(canvas, 'b', {0, -200});
  Down({0, 200}, 1);
  Down({0, -200}, 2);
  // A third finger lands on the button that finger 2 already holds. Its lift must not click, or
  // the result would be "bab".
  Down({50, -200}, 3);
  Up({50, -200}, 3);
  Up({0, 200}, 1);
  Up({0, -200}, 2);
  EXPECT_EQ(clicks, "ab");
  expectedFaults = 1;
}

TEST_F(UiControls, HitsRespectRotationScaleClipsGroupsAndCanvasOrder) {
  const auto hits = [](Vec2 point) { return Ui::HitsAt(Screen::FromCanvas(point)); };
  Node& holder = AddNode(canvas, {100, 100});
  Node& button = AddButton(holder, 'a').GetNode();
  // Turned by 45 degrees, the button lies along the rising diagonal. The point (60, 60) is about
  // 85 along its length, within 100, while (-60, 60) is 85 across it, far beyond 20.
  holder.SetLocalEuler({0, 0, 45});
  EXPECT_THAT(hits({60, 60}), ElementsAre(&button));
  EXPECT_THAT(hits({-60, 60}), ElementsAre());
  // The turned clip reaches 50 from its centre along its own axes, less than 85, though its
  // upright bounds reach about 71. Doubling the scale moves its edge to 100 and lets the point in
  // again.
  holder.Add<Clip>();
  EXPECT_THAT(hits({60, 60}), ElementsAre());  // Inside the clip's upright bounds, but outside the clip.
  holder.localScale = Vec3(2);
  EXPECT_THAT(hits({60, 60}), ElementsAre(&button));

  Node& above = AddNode(AddCanvas(5), {10, 10}).Add<HitArea>().GetNode();
  Node& below = AddNode(AddCanvas(-1), {10, 10}).Add<HitArea>().GetNode();
  EXPECT_THAT(hits({0, 0}), ElementsAre(&above, &button, &below));

  CanvasGroup& group = holder.Add<CanvasGroup>();
  // A group that is not interactable still covers what is behind it but offers no control. Once it
  // stops blocking touches, it drops out of the hits altogether.
  group.interactable = false;
  EXPECT_TRUE(Ui::IsOver(Screen::FromCanvas({60, 60})));
  EXPECT_EQ(Ui::ControlAt(Screen::FromCanvas({60, 60})), nullptr);
  group.blocksTouches = false;
  EXPECT_THAT(hits({0, 0}), ElementsAre(&above, &below));
}

TEST_F(UiControls, AHitAreaWidensTheButtonAboveIt) {
  // The area reaches y = 60, so a tap at 50 misses the button's own rectangle but goes to the
  // button as the area's ancestor.
  AddNode(AddButton(canvas, 'a').GetNode(), {200, 120}).Add<HitArea>();
  Tap({0, 50});
  EXPECT_EQ(clicks, "a");
}

TEST_F(UiControls, TogglesFlipButAGroupKeepsOneOn) {
  Toggle& lone = AddNode(canvas, {40, 40}, {0, 100}).Add<Toggle>(true);
  Node& group = AddNode(canvas).Add<ToggleGroup>().GetNode();
  Toggle& left = AddNode(group, {40, 40}, {-50, 0}).Add<Toggle>(true);
  Toggle& right = AddNode(group, {40, 40}, {50, 0}).Add<Toggle>();
  // The lone toggle goes off. The first tap on the right one turns the left one off, and the
  // second cannot turn off the last one on in the group.
  for (Vec2 point : {Vec2(0, 100), Vec2(50, 0), Vec2(50, 0)}) Tap(point);
  EXPECT_THAT((std::array{lone.IsOn(), left.IsOn(), right.IsOn()}), ElementsAre(false, false, true));
}

TEST_F(UiControls, ASliderFollowsTheFingerBeyondItsEnds) {
  Slider& slider = AddNode(canvas, {240, 40}).Add<Slider>(0, 10);
  slider.wholeNumbers = true;
  slider.handle = AddNode(slider.GetNode(), {40, 40});
  std::vector<float> values;
  slider.onChanged.Add([&](float value) { values.push_back(value); });
  // The handle is 40 wide, so its centre travels 200, from -100 to 100. At -37 the value is 63 /
  // 200 * 10 = 3.15, rounded to 3, which puts the handle at -40.
  Down({-37, 0});
  EXPECT_FLOAT_EQ(slider.handle->localPosition.x, -40);
  // This gives 2.85, which also rounds to 3, so no second change is reported.
  Move({-43, 0});
  Move({200, 300});
  EXPECT_THAT(values, ElementsAre(3, 10));
}

TEST_F(UiControls, ADropdownOpensOverItsNeighboursAndClosesOnAPickOutsideOrBack) {
  Dropdown& dropdown = AddNode(canvas, {200, 40}).Add<Dropdown>();
  dropdown.options = {"one", "two", "three"};
  dropdown.caption = dropdown.GetNode().Add<Label>();
  AddButton(canvas, 'a', {0, -84});
  AddButton(canvas, 'b', {0, 200});

  Tap({0, 0});
  // The open list lies over button 'a' here, so the tap picks "two" and must not reach the button.
  Tap({0, -84});
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("two"));
  Tap({0, 0});
  // A tap outside closes the list and is used up by that, so button 'b' does not click.
  Tap({0, 200});
  EXPECT_FALSE(dropdown.IsOpen());
  Tap({0, 0});
  Send({Kind::Back});
  // The list consumes Back, so the rest of the game must not see it as pressed.
  EXPECT_FALSE(dropdown.IsOpen() || Input::BackPressed());
  EXPECT_EQ(dropdown.Selected(), 1);
  EXPECT_EQ(clicks, "");
}

TEST_F(UiControls, AFieldEditsWholeCharactersWithinItsLimit) {
  TextField& field = AddNode(canvas, {200, 40}).Add<TextField>();
  field.maxLength = 5;
  std::vector<std::string> ended;
  field.onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
  Type("unheard");
  Tap({0, 0});
  EXPECT_TRUE(Input::textInputArea);
  // The line break is dropped, leaving four characters. Left and Backspace then remove the one
  // before 'b', so two of the five places are free and "😀yz" loses its 'z'. The limit counts
  // characters, not bytes.
  Type("a卓\n球b");
  Press(EditKey::Left);
  Press(EditKey::Backspace);
  Type("😀yz");
  EXPECT_EQ(field.GetText(), "a卓😀yb");

  // A tap near the left edge puts the caret before the 'a', which Delete then removes.
  Tap({-95, 0});
  Press(EditKey::Delete);
  Press(EditKey::Enter);
  Type("unheard");
  EXPECT_THAT(ended, ElementsAre("卓😀yb"));
  EXPECT_FALSE(Input::textInputArea);
}

TEST_F(UiControls, AFieldShowsACompositionUntilItIsConfirmedAndNeverShowsAPassword) {
  TextField& field = AddNode(canvas, {200, 40}).Add<TextField>();
  field.Placeholder().SetText("Name");
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("Name"));
  Tap({0, 0});
  // Unconfirmed text replaces the placeholder on screen but is not yet part of the field's value.
  Type("たっきゅう", Kind::Composition);
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("たっきゅう"));
  EXPECT_EQ(field.GetText(), "");
  Type("卓球");
  Tap({0, 200});
  EXPECT_EQ(TextField::Focused(), nullptr);

  field.masked = true;
  // There is one dot for each character, not for each of the six bytes.
  EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("●●"));
  EXPECT_EQ(field.GetText(), "卓球");
}

TEST_F(UiControls, ALongTextKeepsItsSizeAndItsCaretInView) {
  for (bool multiLine : {false, true}) {
    TextField& field = AddNode(canvas, {200, 60}).Add<TextField>();
    field.multiLine = multiLine;
    field.Focus();
    for (int i = 0; i < 20; ++i) Type("spin\n");
    RunFrames(1);
    const Vec2 caret = field.GetNode().FindNode("Caret")->Position();
    // The caret must stay 10 inside each edge of the 200 by 60 field, so the text has to scroll.
    EXPECT_TRUE(Rect::Around({}, {180, 40}).Contains(caret)) << caret.x << " " << caret.y;
    EXPECT_FLOAT_EQ(field.TextLabel().FittedFontSize(), field.TextLabel().fontSize);
    // Twenty line breaks make 21 lines, the last one empty; a single-line field drops them all.
    EXPECT_EQ(field.TextLabel().Lines().size(), multiLine ? 21 : 1);
  }
}

}  // namespace

/*
 * Builds the controls that hold a value: each function makes a node, adds the control to it, draws
 * its parts from the kit's boxes and labels, and hands those parts to the control. A control's
 * look follows its state through the one handler in `onState`. DressAsField and GiveFeedback both
 * assign that handler, so a control gets one or the other; a second call would replace the first.
 */
#include "scenes/kit/fields.h"

#include "engine/ui/canvas.h"
#include "shell/sound/sound_manager.h"

using namespace Theme;

namespace {

constexpr float kFieldHeight = 48;

/// The white box of a field, whose border lights up while it is in use.
void DressAsField(Control& control) {
  Box& box = control.GetNode().Add<Box>(kWhite, 12);
  box.borderWidth = 2;
  // The handler holds a reference to the box, so the box must stay on the node for as long as the
  // control can change state.
  control.onState = [&box](ControlState state) {
    box.color = state == ControlState::Disabled ? kWell : kWhite;
    box.borderColor = state == ControlState::Pressed ? kBlue : kHaze;
  };
}

/// Fades the control while it is disabled and clicks when it is pressed.
void GiveFeedback(Control& control) {
  // The group sits on the control's own node, so the fade takes in all its parts at once.
  control.onState = [&group = control.GetNode().Add<CanvasGroup>()](ControlState state) {
    group.alpha = state == ControlState::Disabled ? 0.45f : 1;
    if (state == ControlState::Pressed) SoundManager::PlaySe(SoundName::Se::SE_ButtonNormal);
  };
}

// `knobX` counts from the middle of the track. At 13 a knob 26 wide spans 0 to 26, which leaves 3
// before the track's end at 29, the same as above and below it.
Node& AddSwitchPose(Node& parent, Color color, float knobX) {
  Node& track = AddBox(parent, {58, 32}, color, 16).GetNode();
  Place(AddBox(track, Vec2(26), kWhite, 13), {knobX, 0});
  return track;
}

}  // namespace

Node& AddSettingRow(Node& parent, Sprite icon, Caption name) {
  Node& row = AddRow(parent, 52, {.gap = kGap, .padding = {14, 10, 0, 0}, .across = Align::Center});
  DressAsWell(row);
  if (icon) AddImage(row, std::move(icon), Vec2(24), kBlue);
  // The name takes all the free width, which pushes whatever is added later to the right end.
  Grow(AddLabel(row, std::move(name), kBody, kInk, Align::Left).GetNode());
  return row;
}

TextField& AddTextField(Node& parent, std::string name, Caption placeholder) {
  TextField& field = AddNode(parent, std::move(name), {parent.size.x, kFieldHeight}).Add<TextField>();
  DressAsField(field);
  field.TextLabel().color = kInk;
  field.TextLabel().fontSize = 20;
  field.Placeholder().color = kSoftInk.WithAlpha(0.7f);
  field.Placeholder().SetText(std::move(placeholder));
  return field;
}

Toggle& AddSwitch(Node& parent, std::string name, bool on) {
  Node& node = AlignSelf(AddNode(parent, std::move(name), {64, kTouchTarget}), Align::Center);
  Toggle& toggle = node.Add<Toggle>(on);
  // The switch has two complete poses, knob left and knob right, instead of one knob that moves.
  // The node around them is larger than the track, to be easier to touch.
  toggle.offMark = AddSwitchPose(node, Lerp(kSoftInk, kHaze, 0.55f), -13);
  toggle.onMark = AddSwitchPose(node, kGreen, 13);
  GiveFeedback(toggle);
  return toggle;
}

Slider& AddSlider(Node& parent, std::string name, float min, float max) {
  Node& node = AddNode(parent, std::move(name), {200, kTouchTarget});
  Slider& slider = node.Add<Slider>(min, max);
  // The track is pinned at both ends, so it keeps to the slider's width if a caller changes the
  // 200. Track, fill and knob are added in drawing order, with the knob on top.
  Pin(AddBox(node, {0, 10}, kHaze, 5).GetNode(), {.left = 0, .right = 0});
  slider.fill = AddBox(node, {0, 10}, kBlue, 5).GetNode();
  Box& knob = AddBox(node, Vec2(30), kWhite, 15);
  knob.borderWidth = 4;
  knob.borderColor = kBlue;
  slider.handle = knob.GetNode();
  GiveFeedback(slider);
  return slider;
}

Dropdown& AddDropdown(Node& parent, std::string name) {
  Node& node = AddNode(parent, std::move(name), {160, kTouchTarget});
  Dropdown& dropdown = node.Add<Dropdown>();
  DressAsField(dropdown);
  dropdown.caption = AddLabel(node, "", kBody, kInk);
  // The right inset of 32 keeps the text off the arrow, which takes up 30: 18 wide and 12 from the
  // edge.
  Fill(dropdown.caption->GetNode(), {10, 32, 0, 0});
  Pin(AddImage(node, Icon("down"), Vec2(18), kBlue).GetNode(), {.right = 12});

  // DressAsField makes no sound, so the click is tied to the change of value.
  dropdown.onChanged.Add([](int) { SoundManager::PlaySe(SoundName::Se::SE_ButtonNormal); });
  dropdown.dressList = [](Node& list) { DressAsCard(list, 12).color = kWhite; };
  dropdown.dressOption = [](Node& row, const std::string& text, bool selected) {
    // The blue plate has to come before the label, or it would cover the text.
    if (selected) Fill(AddBox(row, {}, kBlue, 9).GetNode(), 3);
    Fill(AddLabel(row, text, kBody, selected ? kWhite : kInk).GetNode(), {10, 0});
  };
  return dropdown;
}

Node& AddTabs(Node& parent, Color track) {
  Node& tabs = AddRow(parent, kFieldHeight, {});
  tabs.name = "Tabs";
  tabs.Add<Box>(track, 14);
  tabs.Add<ToggleGroup>();
  return tabs;
}

Toggle& AddTab(Node& tabs, std::string name, Caption text, bool on, Color color) {
  // The strip's own colour tells where it stands: exactly `kWell` means a card and dark text, and
  // any other track gets the pale text meant for the backdrop. The strip must therefore carry a
  // box, as AddTabs gives it.
  const bool onCard = tabs.Get<Box>().color == kWell;
  Node& node = Grow(AddNode(tabs, std::move(name)));
  Toggle& toggle = node.Add<Toggle>(on);
  // The text is copied here, not moved, because the label on the lit plate needs it again.
  toggle.offMark = Fill(AddLabel(node, text, kBody, onCard ? kSoftInk : kHaze).GetNode(), {5, 0});
  toggle.onMark = Fill(AddBox(node, {}, color, 11).GetNode(), 4);
  Fill(AddLabel(*toggle.onMark, text).GetNode(), {2, 0});
  GiveFeedback(toggle);
  return toggle;
}

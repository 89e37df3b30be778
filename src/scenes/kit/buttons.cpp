/*
 * Builds the game's push buttons and makes other nodes tappable. A PushButton is a light handle:
 * it keeps four pointers into the node tree, while the look and the click live in components on
 * the nodes, so the handle may be a temporary. Its setters change those nodes at once and return
 * the handle for chaining. Order counts in a chain, because icons and prices take their size from
 * the title's font size when they are added.
 */
#include "scenes/kit/buttons.h"

#include "engine/ui/canvas.h"
#include "shell/sound/tap_se_call.h"

using namespace Theme;

namespace {

constexpr float kLip = 5;
constexpr float kCorner = 14;

Color ColorOf(Tone tone) {
  switch (tone) {
    case Tone::Primary: return kOrange;
    case Tone::Secondary: return kBlue;
    case Tone::Quiet: return kSlate;
    case Tone::Reward: return kGreen;
    case Tone::Danger: return kRed;
  }
  return kBlue;
}

/// The lighter top of a face, still as rich as its colour.
Color Lit(Color color) {
  const Color lit = Lerp(color, kWhite, 0.08f).Shaded(1.16f);
  // Brightening can push a channel past 1: 0.9 times 1.16 is 1.044, which is cut to 1. The
  // colour's alpha is not carried over.
  return {std::min(lit.r, 1.f), std::min(lit.g, 1.f), std::min(lit.b, 1.f)};
}

Button& AddSoundingButton(Node& node, Action onClick) {
  Button& button = node.Add<Button>([&sound = node.Add<TapSeCall>()] { sound.OnPointerClick(); });
  // An empty action is skipped, which leaves a button that only sounds until a handler is added.
  if (onClick) button.onClick.Add(std::move(onClick));
  return button;
}

std::string Prefixed(std::string prefix, std::string_view name) {
  const std::size_t first = prefix.size();
  prefix += name;
  // With "Open" and "helpDialog", first is 4 and the h there becomes H. An empty name has no
  // letter to raise, so the prefix comes back alone.
  if (!name.empty()) prefix[first] = static_cast<char>(std::toupper(prefix[first]));
  return prefix;
}

}  // namespace

PushButton::PushButton(Node& parent, std::string name, Caption text, Tone tone, Action onClick)
    : root(&AddNode(parent, std::move(name))) {
  const Color color = ColorOf(tone);
  Box& lip = AddBox(*root, {}, color, kCorner);
  Fill(lip.GetNode(), {0, 0, kLip, 0});
  Box& top = AddBox(*root, {}, color, kCorner);
  face = &top.GetNode();

  Node& content = Fill(AddColumn(*face, {.gap = -2, .padding = {8, 0}, .along = Align::Center}));
  line = &AddRow(content, 0, {.gap = 8, .along = Align::Center, .across = Align::Center});
  title = &AddWord(*line, std::move(text));
  title->shadow = {kNight.WithAlpha(0.25f), {0, -1}};

  // The group is on the content, so a disabled button fades its text and icon while the boxes stay
  // opaque.
  CanvasGroup& fade = content.Add<CanvasGroup>();
  Button& button = AddSoundingButton(*root, std::move(onClick));
  button.onState = [&lip, &top, &fade, color](ControlState state) {
    const bool disabled = state == ControlState::Disabled;
    const bool pressed = state == ControlState::Pressed;
    const Color base = disabled ? Lerp(kSoftInk, kSilver, 0.3f) : color.Shaded(pressed ? 0.92f : 1);
    lip.color = base.Shaded(0.64f);
    top.color = disabled ? base : Lit(color).Shaded(pressed ? 0.92f : 1);
    top.bottomColor = base;
    fade.alpha = disabled ? 0.6f : 1;
    // At rest the face stops 5 short of the bottom and the lip shows there. Pressed, sunk is 4, so
    // the face moves down by 4 and leaves 1 of the lip. The two insets always add up to kLip, so
    // the face keeps its height.
    const float sunk = pressed ? kLip - 1 : 0;
    Fill(top.GetNode(), {0, 0, sunk, kLip - sunk});
  };
  // The face is coloured and placed only in onState, so it has to run once by hand before the
  // first real change of state.
  button.onState(ControlState::Normal);
  Sized({200, tone == Tone::Primary ? 62 : 54});
}

PushButton& PushButton::Sized(Vec2 size) {
  root->size = size;
  // A height of 62 gives 23 before the limits, and 100 would give 37 but is held at 30.
  return FontSize(std::clamp(std::round(size.y * 0.37f), kSmall + 1, 30.f));
}

PushButton& PushButton::At(Vec2 position) {
  root->localPosition = Vec3(position, 0);
  return *this;
}

PushButton& PushButton::Wide(float weight) {
  Grow(*root, weight);
  return *this;
}

PushButton& PushButton::FontSize(float size) {
  title->fontSize = size;
  // The title and its line must share one height; a size of 20 makes both 27.
  title->GetNode().size.y = line->size.y = std::ceil(size * 1.35f);
  return *this;
}

PushButton& PushButton::WithIcon(Sprite icon) {
  AddImage(*line, std::move(icon), Vec2(std::round(title->fontSize * 1.2f))).GetNode().SetSiblingIndex(0);
  return *this;
}

PushButton& PushButton::Cancelling() {
  root->Get<TapSeCall>()._se = SoundName::Se::SE_ButtonCancel;
  return *this;
}

PushButton& PushButton::Silent() {
  root->Get<TapSeCall>()._se.reset();
  return *this;
}

Label& PushButton::WithCost(Sprite icon, Caption amount) {
  Label& cost = AddAmount(*line, std::move(icon), std::move(amount), std::round(title->fontSize * 0.85f));
  Node& pill = *cost.GetNode().Parent();
  // The pill grows before its radius is taken from its height; the other way round its ends would
  // not be fully round.
  pill.size.y += 4;
  pill.Get<Row>().padding = {7, 11, 0, 0};
  pill.Add<Box>(kNight.WithAlpha(0.3f), pill.size.y / 2);
  return cost;
}

Label& PushButton::WithNote(Caption note) {
  return AddLabel(*line->Parent(), std::move(note), kSmall - 1, kWhite.WithAlpha(0.88f));
}

Node& PushButton::AddShade() {
  Node& shade = Fill(AddBox(*root, {}, Color::Black().WithAlpha(0.3f), kCorner).GetNode());
  shade.Hide();
  return shade;
}

PushButton IconButton(Node& parent, std::string name, Sprite icon, Action onClick, Tone tone) {
  PushButton button(parent, std::move(name), "", tone, std::move(onClick));
  button.Sized({48, 50}).FontSize(20).WithIcon(std::move(icon));
  // The title is hidden and not removed, because FontSize and WithIcon still work through it. Here
  // its size of 20 made the icon 24.
  button.Title().GetNode().Hide();
  AlignSelf(button.Root(), Align::Center);
  return button;
}

Button& MakeTappable(Node& node, Action onClick) {
  Button& button = AddSoundingButton(node, std::move(onClick));
  button.onState = [&node](ControlState state) { node.localScale = Vec3(state == ControlState::Pressed ? 0.96f : 1); };
  return button;
}

std::string OpenerName(std::string_view dialogName) { return Prefixed("Open", dialogName); }

std::string CloserName(std::string_view dialogName) { return Prefixed("Close", dialogName); }

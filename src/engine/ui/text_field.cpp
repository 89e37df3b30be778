/*
 * Edits a UTF-32 string at a caret and shows it through a label that slides behind a clipped
 * window. Text that an input method is still composing is kept apart and only drawn at the caret
 * until it is committed. `Update` turns typing into calls of `Replace`, the one place where the
 * text changes, and `Arrange` then rebuilds what is shown. A single field holds the focus, and
 * taking it ends the edit of the one before.
 */
#include "engine/ui/text_field.h"

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/utf8.h"

namespace {

constexpr char32_t kMask = U'●';
constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;

Ref<TextField> focused;

int Length(const std::u32string& text) { return static_cast<int>(text.size()); }

}  // namespace

// The caret and the underline are children of the text's node, so they slide with it and can use
// the label's positions as they are.
void TextField::OnAttach() {
  Node& window = Fill(GetNode().AddChild("Window"), padding);
  window.Add<Clip>();
  placeholder = Fill(window.AddChild("Placeholder")).Add<Label>("", 18, Color::Grey(0.5f), Align::Left);
  Node& line = window.AddChild("Text");
  label = line.Add<Label>("", 18, Color::Black(), Align::Left);
  caretBar = line.AddChild("Caret").Add<Box>(Color::Black());
  underline = line.AddChild("Composition").Add<Box>(Color::Black());
}

std::string TextField::GetText() const { return Utf8::Encode(text); }

void TextField::SetText(std::string_view newText) { Replace(0, Length(text), Utf8::Decode(newText)); }

// `begin` and `end` must lie within the text, in that order. The caret ends up behind the
// insertion, even when the text stays the same.
void TextField::Replace(int begin, int end, std::u32string_view inserted) {
  std::u32string allowed(inserted);
  std::erase_if(allowed, [&](char32_t c) { return (c < U' ' && !(c == U'\n' && multiLine)) || c == U'\x7F'; });
  // With a limit of 10 and 8 characters, replacing one leaves room for 10 - (8 - 1) = 3. The lower
  // bound of 0 covers a text that is already too long.
  if (maxLength > 0) allowed = allowed.substr(0, std::max(maxLength - (Length(text) - (end - begin)), 0));

  const bool changes = text.compare(begin, end - begin, allowed) != 0;
  text.replace(begin, end - begin, allowed);
  caret = begin + Length(allowed);
  if (changes) onChanged(GetText());
}

TextField* TextField::Focused() { return focused.Get(); }

void TextField::Focus() {
  if (Focused() == this) return;
  if (focused) focused->Blur();
  focused = this;
  caret = Length(text);
  blinkTime = 0;
}

void TextField::Blur() {
  if (Focused() != this) return;
  // Cleared before the events fire, so a handler that calls `Blur` again returns at once.
  focused = nullptr;
  Input::textInputArea.reset();
  // What the input method was still composing is what the player sees, so it is kept.
  Replace(caret, caret, std::exchange(composition, {}));
  onEndEdit(GetText());
}

void TextField::OnClick() {
  const int nearest = label->CaretNearest(label->GetNode().ToLocal(GetNode().ToWorld(Vec3(touched, 0))));
  Focus();
  // `Focus` puts the caret at the end, so the touched place is set after it. During a composition
  // the label holds more than `text`, and its positions would not match.
  if (composition.empty()) caret = std::min(nearest, Length(text));
  blinkTime = 0;
}

ControlState TextField::State() const { return Focused() == this ? ControlState::Pressed : Control::State(); }

void TextField::Update() {
  if (!IsUsable()) Blur();
  if (Focused() != this) return;
  const Node& node = GetNode();
  Input::textInputArea = Rect::Around(Screen::FromCanvas(node.Position()), node.size * Screen::PixelsPerUnit());
  blinkTime += Time::kStep;

  for (const InputEvent& event : Input::Typing()) {
    // Enter or a handler can end the edit midway; the remaining events are then not applied to
    // this field.
    if (Focused() != this) break;
    blinkTime = 0;
    if (event.kind == InputEvent::Kind::Composition) {
      composition = Utf8::Decode(event.text);
    } else if (event.kind == InputEvent::Kind::Text) {
      composition.clear();
      Replace(caret, caret, Utf8::Decode(event.text));
    } else if (composition.empty()) {
      // While something is being composed, the editing keys belong to the input method.
      Press(event.key);
    }
  }
}

void TextField::Press(EditKey key) {
  // At either end the range is empty, so Backspace at 0 changes nothing and fires no event.
  const int before = std::max(caret - 1, 0);
  const int after = std::min(caret + 1, Length(text));
  switch (key) {
    case EditKey::Backspace: return Replace(before, caret, {});
    case EditKey::Delete: return Replace(caret, after, {});
    case EditKey::Left: caret = before; break;
    case EditKey::Right: caret = after; break;
    case EditKey::Home: caret = 0; break;
    case EditKey::End: caret = Length(text); break;
    case EditKey::Enter: return multiLine ? Replace(caret, caret, U"\n") : Blur();
  }
}

void TextField::Arrange() {
  Control::Arrange();
  std::u32string shown = std::u32string(text).insert(caret, composition);
  // One mark for each character keeps the caret's index valid.
  if (masked) std::ranges::fill(shown, kMask);
  label->SetText(Utf8::Encode(shown));
  placeholder->GetNode().SetActive(shown.empty());
  label->wrap = multiLine;
  label->fit = multiLine ? Label::Fit::Height : Label::Fit::None;
  label->verticalAlign = placeholder->verticalAlign = multiLine ? Align::Top : Align::Center;

  // The text keeps its size and slides behind the window instead of shrinking.
  const Vec2 window = GetNode().size - padding.Total();
  const float width = window.x - 2 * kCaretWidth;
  const Vec2 needed = label->PreferredSize(width);
  Node& line = label->GetNode();
  line.size = multiLine ? Vec2(width, needed.y) : glm::max(needed, Vec2(width, window.y));
  // Without the focus, the start of the text is brought into view.
  const Vec2 caretPosition = label->CaretPosition(Focused() == this ? caret + Length(composition) : 0);
  Slide(window, caretPosition);
  ShowCaret(caretPosition);
}

// Positions are measured from the centres. In a window 176 wide the caret may lie up to (176 - 4)
// / 2 = 86 from the middle, so with the caret at 120 a line at 0 moves to -34, and no further than
// needed.
void TextField::Slide(Vec2 window, Vec2 caretPosition) {
  Node& line = label->GetNode();
  const Vec2 caretReach = (window - Vec2(2 * kCaretWidth, label->fontSize * label->lineHeight)) / 2.f;
  const Vec2 hidden = (line.size - window + Vec2(2 * kCaretWidth, 0)) / 2.f;
  const Vec2 place = glm::clamp(Vec2(line.localPosition), -caretReach - caretPosition, caretReach - caretPosition);
  // `hidden` limits the slide to what overflows. It is negative for a text shorter than the
  // window, where a plain clamp would have its bounds reversed; this order then gives `-hidden`,
  // which puts a short multi-line text at the top.
  line.localPosition.x = std::max(std::min(place.x, hidden.x), -hidden.x);
  line.localPosition.y = std::max(std::min(place.y, hidden.y), -hidden.y);
}

void TextField::ShowCaret(Vec2 caretPosition) {
  caretBar->color = underline->color = label->color;
  Node& bar = caretBar->GetNode();
  // Shown in the first half of each period, so resetting `blinkTime` shows the caret at once.
  bar.SetActive(Focused() == this && std::fmod(blinkTime, kBlinkPeriod) < kBlinkPeriod / 2);
  bar.size = {kCaretWidth, label->fontSize * 1.15f};
  bar.localPosition = Vec3(caretPosition, 0);

  Node& mark = underline->GetNode();
  mark.SetActive(!composition.empty());
  if (composition.empty()) return;
  const Vec2 start = label->CaretPosition(caret);
  // When the composition began on an earlier line, only its part on the caret's line is
  // underlined, from the left edge.
  const float left = start.y == caretPosition.y ? start.x : -label->GetNode().size.x / 2;
  mark.size = {caretPosition.x - left, kCaretWidth};
  mark.localPosition = {(caretPosition.x + left) / 2, caretPosition.y - label->fontSize * 0.58f, 0};
}

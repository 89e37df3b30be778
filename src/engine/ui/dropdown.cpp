/*
 * Opens a list of options on the canvas and takes the choice from one button per row. OnClick
 * builds the list anew each time; a row, the button behind the list or disabling the control
 * closes it. Through `lastOpened`, a dropdown closes another's list before it opens its own.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"

namespace {

constexpr float kListGap = 4;

Ref<Dropdown> lastOpened;

}  // namespace

void Dropdown::Select(int index) {
  // With no options the upper bound is -1, and the outer max brings the index back to 0.
  index = std::max(std::min(index, static_cast<int>(options.size()) - 1), 0);
  if (std::exchange(selected, index) != index) onChanged(index);
}

std::string Dropdown::SelectedText() const { return selected < std::ssize(options) ? options[selected] : ""; }

void Dropdown::Arrange() {
  Control::Arrange();
  if (caption) caption->SetText(SelectedText());
}

Dropdown* Dropdown::Opened() { return lastOpened && lastOpened->IsOpen() ? lastOpened.Get() : nullptr; }

void Dropdown::OnClick() {
  if (Dropdown* other = Opened()) other->Close();
  lastOpened = this;
  Node& canvas = GetNode().FindAbove<Canvas>()->GetNode();
  popup = Fill(canvas.AddChild("CloseDropdown"));
  popup->Add<Button>(WhileAlive([this] { Close(); }));

  Node& list = popup->AddChild("DropdownList");
  const Vec2 size = GetNode().size;
  list.size.x = size.x;
  Column& column = list.Add<Column>(Flow{.fit = true});
  if (dressList) dressList(list);
  for (int i = 0; i < std::ssize(options); ++i) AddRow(list, i);
  // The list's height must be known before it is placed.
  column.Arrange();

  // Below the control, or as far down as the canvas lets it go.
  const Vec3 foot = canvas.ToLocal(GetNode().ToWorld({0, -size.y / 2 - kListGap, 0}));
  // On a canvas 1000 high, a list of 300 hung from -400 would have its centre at -550; the limit
  // lifts it to -350, so it ends at the canvas's lower edge.
  list.localPosition = {foot.x, std::max(foot.y - list.size.y / 2, (list.size.y - canvas.size.y) / 2), 0};
}

void Dropdown::AddRow(Node& list, int index) {
  Node& row = list.AddChild("Option");
  row.size = GetNode().size;
  row.Add<Button>(WhileAlive([this, index] {
    // Closed first, so that `onChanged` finds the list gone.
    Close();
    Select(index);
  }));
  if (dressOption) dressOption(row, options[index], index == selected);
}

void Dropdown::Close() {
  if (!popup) return;
  popup->Hide();
  popup->Destroy();
  popup = nullptr;
}

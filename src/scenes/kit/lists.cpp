/*
 * Builds scrolling lists from a ScrollView with a layout or a RowWindow on its content and a thin
 * scrollbar beside it.
 */
#include "scenes/kit/lists.h"

using namespace Theme;

namespace {

Scrollbar& AddScrollbar(ScrollView& view) {
  // The rail and thumb are 14 wide to be easy to grab, though only a strip of 4 is drawn.
  Node& rail = Pin(AddNode(view.GetNode(), "Scrollbar", {14, 0}), {.right = 0, .top = 6, .bottom = 6});
  Scrollbar& bar = rail.Add<Scrollbar>(view);
  Node& thumb = AddNode(rail, "Thumb", {14, 0});
  Pin(AddBox(thumb, {4, 0}, Lerp(kSoftInk, kHaze, 0.4f), 2).GetNode(), {.right = 3, .top = 0, .bottom = 0});
  bar.thumb = thumb;
  return bar;
}

}  // namespace

ScrollView& AddList(Node& parent, Vec2 size, Flow flow) {
  ScrollView& view = AddNode(parent, "List", size).Add<ScrollView>();
  // The content must grow with its rows, so this overrides whatever the caller's flow says.
  flow.fit = true;
  view.Content().Add<Column>(flow);
  AddScrollbar(view);
  return view;
}

RowWindow& AddLongList(Node& parent, Vec2 size, float rowPitch, float gap) {
  ScrollView& view = AddNode(parent, "List", size).Add<ScrollView>();
  view.rowPitch = rowPitch;
  RowWindow& window = view.Content().Add<RowWindow>(view, rowPitch, gap);
  AddScrollbar(view);
  return window;
}

// The padding lets the end rows reach the marker. With a view 400 tall, a pitch of 60 and the
// marker at 180, it is 150 above and 190 below, so the first row's middle starts at 180. `view`
// must stay declared first, since the other members are built from it.
CentringList::CentringList(Node& parent, Vec2 size, float rowPitch, float centreFromTop)
    : view(AddList(parent, size,
                   {.padding = {0, 0, centreFromTop - rowPitch / 2, size.y - centreFromTop - rowPitch / 2}})),
      scrollbar(*view.GetNode().FindBelow<Scrollbar>()),
      centre(AddNode(view.GetNode(), "Centre", {}, {0, size.y / 2 - centreFromTop})) {
  view.rowPitch = rowPitch;
}

Node& AddEmptyNote(Node& parent, Sprite icon, Caption text, Color color) {
  Node& note = Pin(AddColumn(parent), {.left = 24, .right = 24});
  AddImage(note, std::move(icon), Vec2(56), color.WithAlpha(0.6f));
  AddParagraph(note, std::move(text), kBody, color);
  note.Hide();
  return note;
}

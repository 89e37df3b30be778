/*
 * Builds a dialog with one row for each help point, in the order given, and a single button to
 * acknowledge it; AddHelpPoint can also put such a row into another column.
 */
#include "scenes/menus/help_dialog.h"

#include "text/common.h"

void AddHelpPoint(Node& column, const HelpPoint& point) {
  Node& row = AddRow(column, 0, {.gap = 12, .padding = {12, 10}, .across = Align::Center, .fitAcross = true});
  DressAsWell(row);
  // A corner radius of 24 on a box of 48 gives a disc.
  AddImage(AddBox(row, Vec2(48), point.color, 24).GetNode(), point.icon, Vec2(28));
  Grow(AddParagraph(row, point.text, Theme::kBody - 1, Theme::kInk, Align::Left).GetNode());
}

Dialog BuildHelpDialog(Node& canvas, std::string name, Caption title, std::initializer_list<HelpPoint> points) {
  Dialog dialog(canvas, std::move(name), std::move(title));
  for (const HelpPoint& point : points) AddHelpPoint(dialog.Body(), point);
  dialog.Acknowledge(Text::Ok);
  return dialog;
}

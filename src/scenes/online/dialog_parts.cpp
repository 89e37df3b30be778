/*
 * Makes the pieces that the online dialogs share: captioned columns, notices and a loading screen.
 * The notice with a message is built on the one without, so a change to the plain one reaches
 * both.
 */
#include "scenes/online/dialog_parts.h"

#include "scenes/kit/motion.h"
#include "text/common.h"

using namespace Theme;

Node& AddCaptioned(Node& body, Caption caption) {
  Node& group = AddColumn(body, {.gap = 4, .fit = true});
  AddLabel(group, std::move(caption), kSmall, kSoftInk, Align::Left);
  return group;
}

Dialog AddNotice(Node& canvas, std::string name, Caption title, Color color, std::string_view icon, Caption message) {
  Dialog dialog = AddNotice(canvas, std::move(name), std::move(title), color, icon);
  dialog.Message(std::move(message));
  return dialog;
}

Dialog AddNotice(Node& canvas, std::string name, Caption title, Color color, std::string_view icon) {
  Dialog dialog(canvas, std::move(name), std::move(title), color);
  AddImage(dialog.Body(), Icon(icon), Vec2(56), color);
  return dialog;
}

Node& AddLoading(Node& canvas) {
  Node& frame = AddDialogFrame(canvas, "loadingDialog");
  frame.size = {200, 140};
  frame.Add<Box>(kNavy, kRadius);
  Spin(Place(AddImage(frame, Icon("retry"), Vec2(48), kSky), {0, 18}).GetNode(), 1);
  Place(AddLabel(frame, Text::Loading), {0, -36});
  // The frame's parent is returned, because showing or hiding the frame alone would leave out what
  // surrounds it.
  return *frame.Parent();
}

/*
 * Builds the dialog in which the player shifts the racket relative to a finger. The picture and
 * both sliders are handed to a `RacketModelPosSet` on the dialog's root, and moving a slider calls
 * that component. The finger stays where it is drawn, as a fixed mark to compare with.
 */
#include "scenes/title/grip_dialog.h"

#include "scenes/kit/fields.h"
#include "shell/title/racket_model_pos_set.h"
#include "text/common.h"
#include "text/title.h"

using namespace Theme;

namespace {

/// A patch of table with a fixed finger on it. Returns the racket's picture.
Image& AddPreview(Node& body) {
  Box& table = AddBox(body, {0, 236}, kBlue.Shaded(0.8f));
  table.bottomColor = kBlue;
  Node& preview = table.GetNode();
  AddBox(preview, {2, 236}, kWhite.WithAlpha(0.35f), 0);
  Image& racket = AddImage(preview, {}, Vec2(140));

  Node& touch = AddNode(preview, "Touch", {}, {0, -34});
  Box& ring = AddBox(touch, Vec2(38), kWhite.WithAlpha(0.3f), 19);
  ring.borderWidth = 2;
  Place(AddImage(touch, Icon("finger"), Vec2(72)), {7, -30});
  return racket;
}

Slider& AddOffsetSlider(Node& body, TextKey text, std::string name, Action onMoved) {
  Node& row = AddRow(body, kTouchTarget);
  Resize(AddLabel(row, text, kBody, kInk, Align::Left), {88, 0});
  // The range reaches equally far both ways, which puts zero in the middle of the slider.
  Slider& slider = AddSlider(row, std::move(name), -RacketModelPosSet::kSliderStep, RacketModelPosSet::kSliderStep);
  Grow(slider.GetNode());
  // The value itself is dropped; `onMoved` only tells that there is a new one.
  slider.onChanged.Add([onMoved](float) { onMoved(); });
  return slider;
}

}  // namespace

Dialog BuildGripDialog(Node& canvas) {
  Dialog dialog(canvas, "gripDialog", Text::GripPosition);
  auto& grip = dialog.Root().Add<RacketModelPosSet>();
  dialog.CloseButton();
  dialog.Note(Text::GripGuide);
  grip.racketImage = AddPreview(dialog.Body());
  grip.posXSlider =
      AddOffsetSlider(dialog.Body(), Text::GripSideways, "RacketGripPosXSet", [&grip] { grip.RacketGripPosXSet(); });
  grip.posYSlider =
      AddOffsetSlider(dialog.Body(), Text::GripForward, "RacketGripPosYSet", [&grip] { grip.RacketGripPosYSet(); });

  dialog.BeginRow();
  dialog.Secondary("SetDefault", Text::Reset, [&grip] { grip.SetDefault(); });
  // Saves before closing. The closer is copied into the action, which must not depend on the local
  // `dialog`.
  dialog.Primary("SaveModelPos", Text::Save, [&grip, close = dialog.Closer()] {
    grip.SaveModelPos();
    close();
  });
  return dialog;
}

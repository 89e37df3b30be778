/*
 * Builds the dialogs and overlays that lie over a match, as nodes under the canvas passed in.
 * Buttons are wired to callbacks or controller methods, while parts that must change later are
 * stored as references: the pause dialog's root goes to the controller, the parts of the continue
 * dialog to its `ContinueOffer`. `AddVideoButton` and `AddLayerWhile` are shared pieces that the
 * result card uses too.
 */
#include "scenes/match/play_dialogs.h"

#include "ads/placements/ad_reward.h"
#include "data/server_save.h"
#include "match/flow/continue_offer.h"
#include "match/flow/game_controller_base.h"
#include "scenes/economy/shop_parts.h"
#include "scenes/economy/shops.h"
#include "scenes/kit/motion.h"
#include "scenes/match/celebration.h"
#include "scenes/match/serve_hint.h"
#include "shell/sound/play_sound.h"
#include "text/common.h"
#include "text/match.h"

using namespace Theme;

namespace {

/// A sunken row: what `addPicture` adds, and a sentence beside it.
void AddTip(Dialog& dialog, Node& (*addPicture)(Node&), Caption text) {
  Node& row = AddRow(dialog.Body(), 80, {.gap = 12, .padding = 8});
  DressAsWell(row);
  addPicture(row);
  Label& label = AddLabel(row, std::move(text), 16, kInk, Align::Left);
  label.wrap = true;
  Grow(label.GetNode());
}

}  // namespace

Node& AddLayerWhile(Node& canvas, std::string name, std::function<bool()> condition) {
  Node& holder = Fill(AddNode(canvas, "Layer"));
  Node& layer = Fill(AddNode(holder, std::move(name)));
  layer.Hide();
  // The check hangs on the holder, which is never hidden here, so it does not depend on the layer
  // that it switches on and off.
  EachFrame(holder, [&layer, condition = std::move(condition)] { layer.SetActive(condition()); });
  return layer;
}

void AddPauseButton(Node& canvas, GameControllerBase& controller) {
  const Action pause = [&controller] { controller.ForcedPauseButton(); };
  Pin(IconButton(canvas, "ForcedPauseButton", Icon("pause"), pause).Root(), {.right = 12, .top = 12});
}

Dialog BuildPauseDialog(Node& canvas, GameControllerBase& controller) {
  Dialog dialog(canvas, "PauseDialog", Text::Paused);
  dialog.Primary("PauseButton", Text::Resume, [&controller] { controller.PauseButton(); }).WithIcon(Icon("play"));
  controller.PauseDialog = dialog.Root();
  return dialog;
}

PushButton AddVideoButton(Dialog& dialog, std::string name, Caption text, Action reward) {
  // The reward comes after the ad, by when the dialog may be gone, so it is tied to the life of
  // the dialog's root. The button keeps the wrapped action and hands it over at each press.
  const Action watch = [grant = dialog.Root().WhileAlive(std::move(reward))] { AdReward::RewardStart(grant); };
  return dialog.Add(std::move(name), std::move(text), Tone::Reward, watch).WithIcon(Icon("video"));
}

ContinueDialog::ContinueDialog(Node& canvas, Caption text, std::function<void(bool)> onContinue, Action onCancel) {
  Dialog dialog(canvas, "continueDialog", Text::ContinueTitle);
  offer = dialog.Root().Add<ContinueOffer>();
  message = dialog.Message(std::move(text));

  // The price is passed as a function, so it is read from the save when the check asks and not
  // fixed while the dialog is built.
  AddCoinCheck(dialog, [] { return ServerSave::ContinueCost.Get(); });

  // Both ways to pay share `onContinue`, so each button captures its own copy: coins pass false, a
  // video passes true. The cost label starts empty and is handed to the offer.
  offer->needCoinText =
      dialog.Primary("Continue", Text::Continue, [onContinue] { onContinue(false); }).WithCost(Icon("coin"), {});
  offer->continueVideoButton =
      AddVideoButton(dialog, "VideoContinueCheck", Text::ContinueForVideo, [onContinue] { onContinue(true); }).Root();
  // Starts hidden; the offer holds the reference through which it can be shown.
  offer->continueVideoButton->Hide();
  dialog.Add("ContinueCancel", Text::GiveUp, Tone::Quiet, std::move(onCancel)).Cancelling();
  offer->coinShop = BuildNotEnoughCoins(canvas, "coinShop");
}

Node& BuildStageTutorial(Node& canvas) {
  Dialog dialog(canvas, "stageTutorialDialog", Text::HowToPlay);
  AddTip(dialog, AddSwipePicture, Text::GuideSwipe);
  AddTip(dialog, AddDoubleTapPicture, Text::GuideToss);
  dialog.Note(Text::GuideRules);
  dialog.Acknowledge(Text::Ok);
  return dialog.Root();
}

Node& BuildNewWorldDialog(Node& canvas) {
  Dialog dialog(canvas, "newWorldOpenDialog", Text::NewLeagueTitle, kOrange);
  Node& stand = AddNode(dialog.Body(), "Trophy", {0, 130});
  AddRays(stand, 190, kGold);
  PopIn(AddImage(stand, Icon("trophy"), Vec2(104), kOrange).GetNode(), 0.2f);
  dialog.Message(Text::NewLeagueMessage);
  dialog.Acknowledge(Text::Ok);
  dialog.Root().Add<PlaySound>(SoundName::Se::SE_BestScore);
  CloseOnBackKey(dialog);  // Only once it is seen, since it may have to wait for the result to be read.
  return dialog.Root();
}

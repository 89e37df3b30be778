/*
 * Builds the offer dialog for one placement and binds it to an IncentiveManager2. The title,
 * message, amounts and button captions start empty, and the manager gets their labels to fill.
 * Both buttons call back into the manager.
 */
#include "ads/analytics/hit_triggers.h"
#include "online/offers/incentive_manager.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/motion.h"
#include "scenes/online/online_dialogs.h"

using namespace Theme;

void BuildOfferDialog(Node& canvas, int spot) {
  IncentiveManager2& offer = canvas.AddChild("IncentiveManager2").Add<IncentiveManager2>(spot);
  Dialog dialog(canvas, "incentiveDialog", "", kGreen);
  offer.incentiveDialog = dialog.Root();
  dialog.Root().Add<QL::GoogleAnalyticsScreen>().title = "Offer";
  offer.titleText = dialog.Title();

  Pulse(AddImage(dialog.Body(), Icon("gift"), Vec2(64), kGreen).GetNode());
  // Of a fixed height, so that no message, however long, can push the buttons off the screen.
  offer.messageText = AddNode(dialog.Body(), "Message", {0, 96}).Add<Label>("", kBody, kInk);
  // Both rows are built because the kind of prize is not known here.
  offer.coinText = AddAmount(dialog.Body(), Icon("coin"), "", 34, kOrange);
  offer.pointText = AddAmount(dialog.Body(), Icon("gem"), "", 34, kBlue);

  const PushButton yes = dialog.Primary("Yes", "", [&offer] { offer.Yes(); });
  offer.yesButtonText = yes.Title();
  auto& followed = yes.Root().Add<QL::GoogleAnalyticsEvent>();
  followed._description = "Offer";
  // A second listener on the same click: the button already calls offer.Yes, and this one adds the
  // analytics event.
  yes.Control().onClick.Add([&followed] { followed.OnClick(); });
  offer.noButtonText = dialog.Add("No", "", Tone::Quiet, [&offer] { offer.No(); }).Cancelling().Title();
}

/*
 * Runs the offer dialog from request to payment. Start asks for the list, DefaultSet judges it or
 * takes up the offer still unseen, and ShowDilog fills the dialog and queues it. Yes opens the
 * link, marks the offer as followed, closes the dialog and pays; No just closes it. The statics
 * outlive the component, so a later scene carries on from what an earlier one chose.
 */
#include "online/offers/incentive_manager.h"

#include "economy/presents/gift.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/ui/label.h"
#include "shell/navigation/dialog_queue.h"
#include "shell/navigation/old_main_manager.h"
#include "text/common.h"

namespace {

// Called for both kinds of pay, so that the row of the kind not offered is switched off as well.
void ShowPay(Label& label, int item, const QL::IncentiveDto& offer) {
  label.SetText(fmt::format("+{}", offer.incentiveVolume));
  label.GetNode().Parent()->SetActive(offer.incentiveType == item &&
                                      Gift::IsWorthSomething(item, offer.incentiveVolume, offer.malformed));
}

void GiftItem(const QL::IncentiveDto& offer) {
  if (!Gift::Grant(offer.incentiveType, offer.incentiveVolume, offer.malformed)) return;
  const int item = offer.incentiveType;
  Log::Info("付与:{} +{}",
            item == Gift::kPoints  ? "ポイント"
            : item == Gift::kCoins ? "コイン"
                                   : "",
            offer.incentiveVolume);
}

}  // namespace

void IncentiveManager2::Start() {
  QL::Incentive::GetIncentiveList(WhileAlive([this](const QL::IncentiveJson& reply) { DefaultSet(reply); }));
}

void IncentiveManager2::DefaultSet(const QL::IncentiveJson& reply) {
  // Judging moves stored counters, so it must not be repeated for a later list. Shown turns true
  // even if no offer is chosen, and later visits then show nothing.
  if (!std::exchange(Shown, true)) unseen = QL::Incentive::Judge(reply.incentiveList, spot);
  incentiveDto = unseen;
  if (incentiveDto) ShowDilog();
}

void IncentiveManager2::ShowDilog() {
  const QL::IncentiveDto& offer = *incentiveDto;
  titleText->SetText(offer.title);
  messageText->SetText(offer.message);
  yesButtonText->SetText(offer.textOk.empty() ? Text::Yes() : offer.textOk);
  noButtonText->SetText(offer.textNg.empty() ? Text::No() : offer.textNg);
  ShowPay(*coinText, Gift::kCoins, offer);
  ShowPay(*pointText, Gift::kPoints, offer);
  // The callback clears the shared copy alone; Yes still needs incentiveDto while the dialog is
  // open.
  DialogQueue::Enqueue(DialogQueue::Turn::Offer, incentiveDialog, /*stacked=*/true, [] { unseen.reset(); });
}

void IncentiveManager2::Yes() {
  // Taken, so that a second tap while the dialog closes cannot pay again.
  const auto offer = std::exchange(incentiveDto, std::nullopt);
  if (!offer) return;
  Device::OpenUrl(offer->url);
  QL::Incentive::Last(*offer);
  OldMainManager::DialogActive(false, incentiveDialog);
  GiftItem(*offer);
}

// Declining leaves no mark, so even an offer with `last` set may come back in a later run.
void IncentiveManager2::No() { OldMainManager::DialogActive(false, incentiveDialog); }

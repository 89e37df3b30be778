#include "economy/presents/present_box.h"

#include <algorithm>
#include <set>
#include <span>

#include "data/save_data.h"
#include "economy/presents/gift.h"
#include "engine/core/log.h"
#include "engine/device/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "text/common.h"
#include "text/online.h"

namespace {

constexpr std::size_t kMostRows = 100;

/// Set from the credit of a present until the server confirms the receipt. It is saved with the credit, since a server
/// that never heard of the receipt lists the present again, also after a restart.
Pref<bool> Unconfirmed(int presentId) { return Pref<bool>("GiftWinodw.Unconfirmed." + std::to_string(presentId)); }

/// A list that was on its way during a receipt still has that present.
std::set<int>& ConfirmedInThisRun(const std::string& userId) {
  static std::map<std::string, std::set<int>> byUser;
  return byUser[userId];
}

/// A malformed row cannot be told apart from another present, so it is never taken as one that was credited.
bool IsCredited(const QL::PresentDto& present) {
  return !present.malformed &&
         (Unconfirmed(present.id) || ConfirmedInThisRun(SaveData::GenerateId).contains(present.id));
}

/// `then` follows the server's confirmation.
void ReportReceived(int presentId, const Action& then = {}) {
  const auto confirmed = [presentId, userId = SaveData::GenerateId.Get(), then](const QL::JsonBase&) {
    ConfirmedInThisRun(userId).insert(presentId);
    if (SaveData::GenerateId == userId) Unconfirmed(presentId).Delete();
    if (then) then();
  };
  QL::Present::GetPresent({presentId}, confirmed, [] { Log::Info("失敗"); });
}

}  // namespace

void GiftIndex::Set(const QL::PresentDto& shown, bool received) {
  present = shown;
  textLabel->SetText(present.description);
  // A malformed row's count may be the number that could not be read, and its default is no count that the server sent.
  getCountLabel->SetText(present.malformed ? "" : std::to_string(present.count));
  // Both read the present's time; each tab shows one of them.
  const auto start = DateTime::Parse(present.start);
  insertTimeLabel->SetText(start && !received ? start->ToString() : "");
  getTimeLabel->SetText(start && received ? start->ToString() : "");
  if (present.itemId >= 1 && present.itemId <= std::ssize(presentSpriteList)) {
    icon->sprite = presentSpriteList[present.itemId - 1];
  }
  if (received) return Hide();
  if (present.malformed) Log::Warn("A present cannot be collected, since {}", present.fault);
  Gift::IsRefused(present.itemId, present.count, present.malformed);
  getButton->SetActive(CanBeReceived());
  refusedLabel->SetActive(!CanBeReceived());
  // A row that was read whole but gives what this version does not grant says so, not that it could not be read.
  const bool unusable = !present.malformed && !Gift::IsGranted(present.itemId);
  refusalLabel->SetText(unusable ? Text::PresentUnusable : Text::PresentUnreadable);
  refusalLabel->GetNode().SetActive(!CanBeReceived());
  insertTimeLabel->GetNode().SetActive(CanBeReceived());
  receivedLook->SetActive(false);
}

bool GiftIndex::CanBeReceived() const {
  return !getFlag && Gift::IsWorthSomething(present.itemId, present.count, present.malformed);
}

void GiftIndex::OnClick() {
  GetGift();
  Hide();
  GetNode().Hide();
  giftWindow->ShowEmptyIfNone();
}

void GiftIndex::Hide() {
  getFlag = true;
  getButton->SetActive(false);
  refusedLabel->SetActive(false);
  refusalLabel->GetNode().SetActive(false);
  receivedLook->SetActive(true);
}

void GiftIndex::GetGift() {
  if (IsCredited(present) || !CanBeReceived()) return;
  Unconfirmed(present.id) = true;
  Gift::Grant(present.itemId, present.count, present.malformed);
  ReportReceived(present.id, WhileAlive([this] { GetEnd(); }));
}

void GiftIndex::GetEnd() { giftWindow->RemoveIndex(*this); }

Routine GiftWinodw::LoadOnceRegistered() {
  while (SaveData::GenerateId == "") co_await NextFrame();
  ShowTab(historyFlag);
}

void GiftWinodw::ClickOpenButton() {
  giftTab->SetOn(true);
  GetList();
}

void GiftWinodw::ShowTab(bool history) {
  if (history == historyFlag && !needsLoad) return;
  historyFlag = history;
  indexList.clear();
  list->Content().DestroyChildren();
  list->SetPosition(1);
  ShowEmpty(Text::Loading);
  needsLoad = false;

  const int thisSwitch = ++tabSwitches;
  const auto success = [box = Ref(*this), thisSwitch](const QL::PresentJson& reply) {
    if (!box) return Log::Warn("途中で遷移した");
    if (thisSwitch == box->tabSwitches) box->CreateIndex(reply.presentList);
  };
  // Set before any reply can come, since requests call back in a later frame.
  const auto request = std::make_shared<std::optional<QL::JsonRequest>>();
  const auto failure = WhileAlive([this, thisSwitch, request] {
    if (thisSwitch != tabSwitches) return;
    ShowEmpty((*request)->WasAnswered() ? Text::PresentsUnreadable : Text::PresentsUnreachable);
    needsLoad = true;
  });
  *request = (history ? QL::Present::LoadPresentHistoryList : QL::Present::LoadPresentList)(success, failure);
}

void GiftWinodw::CreateIndex(const std::vector<QL::PresentDto>& presents) {
  for (const QL::PresentDto& present : std::span(presents).first(std::min(presents.size(), kMostRows))) {
    if (!historyFlag && IsCredited(present)) {
      ReportReceived(present.id);
    } else {
      GiftIndex& row = *indexList.emplace_back(indexOriginal(list->Content()));
      row.giftWindow = *this;
      row.Set(present, historyFlag);
    }
  }
  emptyText->GetNode().Parent()->Hide();
  ShowEmptyIfNone();
}

void GiftWinodw::RemoveIndex(GiftIndex& row) {
  std::erase(indexList, Ref(row));
  row.GetNode().Destroy();
  ShowEmptyIfNone();
}

void GiftWinodw::ShowEmptyIfNone() {
  if (std::ranges::none_of(indexList, [](const Ref<GiftIndex>& row) { return row->GetNode().IsActiveSelf(); })) {
    ShowEmpty(historyFlag ? Text::NoPresentHistory : Text::NoPresents);
  }
}

void GiftWinodw::ShowEmpty(TextKey reason) {
  emptyText->SetText(reason);
  emptyText->GetNode().Parent()->Show();
}

void GiftWinodw::Update() {
  const bool waiting = std::ranges::any_of(indexList, [](const Ref<GiftIndex>& row) { return row->CanBeReceived(); });
  for (const Ref<Node>& mark : newLabels) mark->SetActive(waiting);
}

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

bool IsCredited(int presentId) {
  return Unconfirmed(presentId) || ConfirmedInThisRun(SaveData::GenerateId).contains(presentId);
}

void ReportReceived(int presentId) {
  const auto confirmed = [presentId, userId = SaveData::GenerateId.Get()](const QL::JsonBase&) {
    ConfirmedInThisRun(userId).insert(presentId);
    if (SaveData::GenerateId == userId) Unconfirmed(presentId).Delete();
  };
  QL::Present::GetPresent({presentId}, confirmed, [] { Log::Info("失敗"); });
}

}  // namespace

void GiftIndex::Set(const QL::PresentDto& shown, bool received) {
  present = shown;
  getFlag = received;
  textLabel->SetText(present.description);
  getCountLabel->SetText(std::to_string(present.count));
  const auto start = DateTime::Parse(present.start);
  timeLabel->SetText(start ? start->ToString() : "");
  if (present.itemId >= 1 && present.itemId <= std::ssize(presentSpriteList)) {
    icon->sprite = presentSpriteList[present.itemId - 1];
  }
  if (!received) Gift::IsRefused(present.itemId, present.count);
  getButton->SetActive(CanBeReceived());
  receivedLook->SetActive(received);
}

bool GiftIndex::CanBeReceived() const { return !getFlag && Gift::IsWorthSomething(present.itemId, present.count); }

void GiftIndex::OnClick() {
  GetGift();
  Set(present, true);
}

void GiftIndex::GetGift() const {
  if (IsCredited(present.id) || !CanBeReceived()) return;
  Unconfirmed(present.id) = true;
  Gift::Grant(present.itemId, present.count);
  ReportReceived(present.id);
}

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
  const auto success = WhileAlive([this, thisSwitch](const QL::PresentJson& reply) {
    if (thisSwitch == tabSwitches) CreateIndex(reply.presentList);
  });
  const auto failure = WhileAlive([this, thisSwitch] {
    if (thisSwitch != tabSwitches) return;
    ShowEmpty(Text::PresentsUnreachable);
    needsLoad = true;
  });
  (history ? QL::Present::LoadPresentHistoryList : QL::Present::LoadPresentList)(success, failure);
}

void GiftWinodw::CreateIndex(const std::vector<QL::PresentDto>& presents) {
  for (const QL::PresentDto& present : std::span(presents).first(std::min(presents.size(), kMostRows))) {
    if (!historyFlag && IsCredited(present.id)) {
      ReportReceived(present.id);
    } else {
      indexList.emplace_back(indexOriginal(list->Content()))->Set(present, historyFlag);
    }
  }
  if (indexList.empty()) return ShowEmpty(historyFlag ? Text::NoPresentHistory : Text::NoPresents);
  emptyText->GetNode().Parent()->Hide();
}

void GiftWinodw::ShowEmpty(TextKey reason) {
  emptyText->SetText(reason);
  emptyText->GetNode().Parent()->Show();
}

void GiftWinodw::Update() {
  const bool waiting = std::ranges::any_of(indexList, [](const Ref<GiftIndex>& row) { return row->CanBeReceived(); });
  for (const Ref<Node>& mark : newLabels) mark->SetActive(waiting);
}

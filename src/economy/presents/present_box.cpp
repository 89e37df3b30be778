#include "economy/presents/present_box.h"

#include <algorithm>
#include <set>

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

/// The presents that this player has been credited with in this run. The server lists one again if it has not heard
/// of the receipt yet, or never did.
std::set<int>& Credited() {
  static std::map<std::string, std::set<int>> byUser;
  return byUser[SaveData::GenerateId];
}

void ReportReceived(int presentId) {
  QL::Present::GetPresent({presentId}, {}, [] { Log::Info("失敗"); });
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
  getButton->SetActive(CanBeReceived());
  receivedLook->SetActive(received);
}

bool GiftIndex::CanBeReceived() const { return !getFlag && Gift::IsWorthSomething(present.itemId, present.count); }

void GiftIndex::OnClick() {
  if (Credited().insert(present.id).second) {
    Gift::Grant(present.itemId, present.count);
    ReportReceived(present.id);
  }
  Set(present, true);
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
    if (!historyFlag && Credited().contains(present.id)) {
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

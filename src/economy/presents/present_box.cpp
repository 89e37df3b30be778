#include "economy/presents/present_box.h"

#include <algorithm>
#include <set>

#include "data/save_data.h"
#include "economy/presents/gift.h"
#include "engine/core/log.h"
#include "engine/device/date_time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/row_window.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "text/common.h"
#include "text/online.h"

namespace {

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

void ReportReceived(int presentId) {
  const auto confirmed = [presentId, userId = SaveData::GenerateId.Get()](const QL::JsonBase&) {
    ConfirmedInThisRun(userId).insert(presentId);
    if (SaveData::GenerateId == userId) Unconfirmed(presentId).Delete();
  };
  QL::Present::GetPresent({presentId}, confirmed, [] { Log::Info("失敗"); });
}

}  // namespace

void GiftIndex::Set(const QL::PresentDto& shown, std::size_t shownPlace, bool received) {
  present = shown;
  place = shownPlace;
  getFlag = false;
  textLabel->SetText(present.description);
  // A malformed row's count may be the number that could not be read, and its default is no count that the server sent.
  getCountLabel->SetText(present.malformed ? "" : std::to_string(present.count));
  // Both read the present's time; each tab shows one of them.
  const auto start = DateTime::Parse(present.start);
  insertTimeLabel->SetText(start && !received ? start->ToString() : "");
  getTimeLabel->SetText(start && received ? start->ToString() : "");
  const bool hasSprite = present.itemId >= 1 && present.itemId <= std::ssize(presentSpriteList);
  icon->sprite = hasSprite ? presentSpriteList[present.itemId - 1] : otherSprite;
  if (received) return Hide();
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
  giftWindow->RemoveIndex(place);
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
  ReportReceived(present.id);
}

void GiftWinodw::Start() {
  window->build = [this](Node& content) -> Node& {
    GiftIndex& row = indexOriginal(content);
    row.giftWindow = *this;
    return row.GetNode();
  };
  window->fill = [this](Node& row, std::size_t place) {
    row.Get<GiftIndex>().Set(presents[place], place, historyFlag);
  };
  StartRoutine(LoadOnceRegistered());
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
  presents.clear();
  ShowList();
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

void GiftWinodw::CreateIndex(const std::vector<QL::PresentDto>& listed) {
  presents.clear();
  for (const QL::PresentDto& present : listed) {
    if (historyFlag) {
      presents.push_back(present);
    } else if (IsCredited(present)) {
      ReportReceived(present.id);
    } else {
      if (present.malformed) Log::Warn("A present cannot be collected, since {}", present.fault);
      Gift::IsRefused(present.itemId, present.count, present.malformed);
      presents.push_back(present);
    }
  }
  emptyText->GetNode().Parent()->Hide();
  ShowList();
}

void GiftWinodw::RemoveIndex(std::size_t place) {
  if (place < presents.size()) presents.erase(presents.begin() + static_cast<std::ptrdiff_t>(place));
  ShowList();
}

void GiftWinodw::ShowList() {
  window->Reset(presents.size());
  anyWaiting = !historyFlag && std::ranges::any_of(presents, [](const QL::PresentDto& present) {
    return Gift::IsWorthSomething(present.itemId, present.count, present.malformed);
  });
  if (presents.empty()) {
    ShowEmpty(historyFlag ? Text::NoPresentHistory : Text::NoPresents);
  }
}

void GiftWinodw::ShowEmpty(TextKey reason) {
  emptyText->SetText(reason);
  emptyText->GetNode().Parent()->Show();
}

void GiftWinodw::Update() {
  for (const Ref<Node>& mark : newLabels) mark->SetActive(anyWaiting);
}

/*
 * Pays the daily login coins by the server's date and shows the receipt. Start first brings back a
 * receipt that was left unseen, then asks the server; the reply goes through JudgeDay to
 * LoginBonusGet, which credits and saves before ShowReceipt fills the dialog and queues it. The
 * amount travels in lastGetCoinNum, which has to be set before ShowReceipt and which GetItem pays
 * out again after a video.
 */
#include "economy/login_bonus/login_bonus_manager.h"

#include "ads/placements/ad_reward.h"
#include "data/save_data.h"
#include "data/server_save.h"
#include "engine/core/log.h"
#include "engine/device/date_time.h"
#include "engine/ui/label.h"
#include "online/clients/game_history.h"
#include "online/clients/user.h"
#include "shell/navigation/dialog_queue.h"
#include "shell/navigation/old_main_manager.h"
#include "text/online.h"

namespace {

constexpr int kDays = LoginBonusManager::LoginBonusList.size();
constexpr float kStampDelay = 40.f / 60;

void LogNotDue() { Log::Info("ログインボーナス：受け取れない"); }

/// A stored date that cannot be read counts as none, so that the bonus is not lost for good.
bool IsNewDay(DateTime serverTime) {
  // Only the dates count, not the hours between: 23:59 and 00:01 on the next date are two days.
  const auto lastReceipt = DateTime::Parse(SaveData::LoginBonusGetDate.Get());
  if (!lastReceipt || lastReceipt->Date() != serverTime.Date()) return true;
  Log::Info("日付が変更されていない");
  return false;
}

}  // namespace

void LoginBonusIcon::Show(Look look) const {
  object1->SetActive(look == Look::Open);
  object2->SetActive(look == Look::Stamped);
  object3->SetActive(look == Look::Received);
  coinParent->SetActive(look != Look::Received);
}

void LoginBonusManager::Start() {
  if (SaveData::TutorialPlay != 1) return;
  // A bonus is paid the moment it is due, but the player may have left before its receipt came on screen.
  const int paidDay = SaveData::ContinuousLoginSub;
  // Day 0 means that there is no paid day to show, and it would index before the start of the
  // list.
  if (SaveData::LoginBonusUnseen == 1 && paidDay > 0) {
    lastGetCoinNum = LoginBonusList[paidDay - 1];
    ShowReceipt(paidDay);
  }
  LoginBonusJudge();
}

void LoginBonusManager::LoginBonusJudge() {
  const auto judge = [this, asker = SaveData::GenerateId.Get()](const QL::UserDataJson& reply) {
    // By now a save transfer may have put another player in the asker's place.
    if (SaveData::GenerateId == asker) JudgeDay(reply);
  };
  QL::UserDataManager::Login(WhileAlive(judge), LogNotDue);
}

void LoginBonusManager::JudgeDay(const QL::UserDataJson& reply) {
  const auto serverTime = DateTime::Parse(reply.serverDateTime);
  if (!serverTime || !IsNewDay(*serverTime) || reply.user.generateId.empty()) return LogNotDue();
  Log::Info("ログインボーナス：受け取れる");
  // Stored before the payment, so that the save in LoginBonusGet writes the date together with the
  // coins.
  SaveData::LoginBonusGetDate = serverTime->ToString();
  LoginBonusGet();
}

void LoginBonusManager::LoginBonusGet() {
  // Day 7 is followed by day 1: a stored 6 gives 7, and a stored 7 gives 7 % 7 + 1 = 1.
  const int day = SaveData::ContinuousLoginSub % kDays + 1;
  lastGetCoinNum = LoginBonusList[day - 1];

  SaveData::ContinuousLoginSub = day;
  SaveData::ContinuousLogin += 1;
  SaveData::TotalLogin += 1;
  SaveData::FirstLoginAction = 1;
  // Renews the count of videos that LifeShop spends on lives.
  SaveData::VideoLifeCount = ServerSave::LifeVideoMax;
  SaveData::CoinCount += lastGetCoinNum;
  SaveData::LoginBonusUnseen = 1;
  Store::Save();
  Log::Info("【ログインボーナス】{}を{}個入手", Text::BonusCoin(), lastGetCoinNum);

  ShowReceipt(day);
  QL::UserDataManager::LoginGetSend();
}

void LoginBonusManager::ShowReceipt(int day) {
  for (const Ref<Label>& amount : {coinGetNumText, coinGetNumAddText, coinGetNumVideoText}) {
    amount->SetText(fmt::format("×{}", lastGetCoinNum));
  }
  totalText->SetText(Localization::Format(Text::TotalLoginDays, SaveData::TotalLogin));
  continuousText->SetText(Localization::Format(Text::LoginStreak, SaveData::ContinuousLogin));
  coinGetText->SetText(Localization::Format(Text::GiftReceived, Text::BonusCoin, lastGetCoinNum));
  for (int i = 0; i < kDays; ++i) {
    // On day 3 the first two icons are received and the rest open; Stamp marks the third one
    // later. The array needs an icon for each of the kDays.
    loginBonusIconArray[i].Show(i < day - 1 ? LoginBonusIcon::Look::Received : LoginBonusIcon::Look::Open);
  }
  DialogQueue::Enqueue(DialogQueue::Turn::Gift, loginBonusDialog, /*stacked=*/true,
                       [] { SaveData::LoginBonusUnseen = 0; });
  stamp.Stop();  // A receipt left unseen gives way to today's.
  stamp = StartRoutine(Stamp(day));
}

Routine LoginBonusManager::Stamp(int day) {
  co_await Until([this] { return loginBonusDialog->IsActive(); });  // It may wait its turn behind other dialogs.
  co_await RealSeconds(kStampDelay);
  loginBonusIconArray[day - 1].Show(LoginBonusIcon::Look::Stamped);
}

void LoginBonusManager::VideoShow() {
  AdReward::RewardStart(WhileAlive([this] { GetItem(); }));
}

void LoginBonusManager::GetItem() {
  // Zeroed as it is paid, so a second callback for the same receipt adds nothing.
  SaveData::CoinCount += std::exchange(lastGetCoinNum, 0);
  Store::Save();
  OldMainManager::DialogActive(false, loginBonusDialog);
  OldMainManager::DialogActive(true, rewardGetDialog);
  QL::GameHistory::InsertVideo(QL::GameHistory::VideoType::LoginBonusAgain);
}

/*
 * Holds the server's answer in static fields and checks it against the running version on the next
 * frame that an instance is updated. DataSet raises ShowStart last, and Update lowers it, so one
 * answer leads to one check. The answer may therefore arrive before any title exists.
 */
#include "shell/title/market_induction.h"

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "shell/navigation/dialog_queue.h"
#include "shell/review/store_page.h"
#include "shell/text/language.h"
#include "shell/title/app_version.h"
#include "shell/widgets/dialog_open_close.h"

void MarketInduction::DataSet(std::string serverAppVer, std::string serverAppMessage, std::string serverAppMessageEN,
                              std::string serverAppMessageCH, std::optional<int> serverAppShow,
                              std::optional<int> serverAppForce) {
  ServerAppVer = std::move(serverAppVer);
  ServerAppMessage = std::move(serverAppMessage);
  ServerAppMessageEN = std::move(serverAppMessageEN);
  ServerAppMessageCH = std::move(serverAppMessageCH);
  ServerAppShow = serverAppShow.value_or(ServerAppShow);
  ServerAppForce = serverAppForce.value_or(ServerAppForce);
  ShowStart = true;
}

void MarketInduction::Update() {
  if (!std::exchange(ShowStart, false)) return;
  titleSubText->SetText([] { return Language::Pick(ServerAppMessage, ServerAppMessageEN, ServerAppMessageCH); });
  // Any force value but 0 takes the close button away.
  closeButton->SetActive(ServerAppForce == 0);

  // Testing for exactly 1 makes an equal, lower or unreadable server version count as up to date.
  // Server "1.3.0" against "1.2.9" gives 1 at the second piece.
  const bool outdated = QL::ApplicationExtensions::CompareVersion(ServerAppVer, Device::AppVersion()) == 1;
  if (ShowFlg || ServerAppShow != 1 || !outdated) {
    Log::Info("【アプリ情報】 最新版");
    return;
  }
  DialogQueue::Enqueue(DialogQueue::Turn::UpdateNotice, dialogObject, /*stacked=*/false, [] { ShowFlg = true; });
  Log::Info("【アプリ情報】 更新あり");
}

void MarketInduction::YesButton() const { Device::OpenUrl(StorePage()); }

void MarketInduction::NoButton() const { DialogOpenClose::Dismiss(*dialogObject); }

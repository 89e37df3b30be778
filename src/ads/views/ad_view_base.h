#pragma once

#include "ads/list/ad_information.h"
#include "ads/views/ad_event.h"

namespace QL::Ad {

/// One ad unit of one service. Launchers share it; the one that loaded it last hears its events.
class AdViewBase : public Object {
 public:
  /// These listeners replace the earlier ones.
  virtual void LoadAd(const AdListeners& listeners) { iAdEventList = listeners; }
  virtual void ShowAd(const AdListeners& listeners) { Append(listeners); }
  virtual void HideAd(const AdListeners& listeners) { Append(listeners); }
  /// Tells all the listeners that the ad has closed, and forgets them.
  virtual void CloseAd(const AdListeners& listeners) {
    Append(listeners);
    Raise(&IAdEvent::OnAdClosed);
    iAdEventList.clear();
  }

  Ad::AdStatus AdStatus() const { return status; }

 protected:
  void Raise(void (IAdEvent::*event)()) { ExecuteEvent(iAdEventList, event); }

  Ad::AdStatus status = Ad::AdStatus::None;

 private:
  void Append(const AdListeners& more) { iAdEventList.insert(iAdEventList.end(), more.begin(), more.end()); }

  AdListeners iAdEventList;
};

}  // namespace QL::Ad

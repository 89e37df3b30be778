#pragma once

#include <string>

#include "engine/services/house_ads.h"

/// What an ad of any format reports. Destroying the ad ends its reports.
class ServedAd : public Object {
 public:
  explicit ServedAd(std::string unitId) : unitId(std::move(unitId)) {}

  std::string ResponseInfo() const { return "house ad for " + unitId; }

  /// With a value and its currency code.
  Event<int, const std::string&> paid;
  Event<> impression;
  Event<> clicked;
  Event<> opened;
  Event<> closed;

 protected:
  void RecordImpression() const;

 private:
  std::string unitId;
};

/// A full-screen ad that has loaded and can be shown once.
class LoadedAd : public ServedAd {
 public:
  enum class Format { Interstitial, Rewarded };

  LoadedAd(std::string unitId, Format format, AdFault fault)
      : ServedAd(std::move(unitId)), format(format), fault(fault) {}

  bool CanShow() const { return !used; }
  /// `onReward` is called if a video is watched to its end.
  void Show(Action onReward = {});

  Event<const std::string&> failedToOpen;

 private:
  void Open();
  void ReportEnd(bool watched);

  Format format;
  AdFault fault;
  bool used = false;
  Action reward;
};

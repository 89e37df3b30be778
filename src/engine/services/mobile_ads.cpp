/*
 * Answers each load with a new ad or an error, and puts a banner on screen once its load succeeds.
 */
#include "engine/services/mobile_ads.h"

#include "engine/device/screen.h"

void MobileAds::Initialize(std::function<void(const std::vector<Adapter>&)> done) {
  HouseAds::Later([done = std::move(done)] { done(adapters); });
}

void MobileAds::Load(const std::string& unitId, LoadedAd::Format format, LoadHandler done) {
  // Copies `fault` now, so the ad keeps the one from its request even if it changes before the
  // answer.
  HouseAds::AnswerLoad(fault, [=, fault = fault](const std::string& error) {
    done(error.empty() ? std::make_unique<LoadedAd>(unitId, format, fault) : nullptr, error);
  });
}

float MobileAds::DeviceScale() { return Screen::Stage().width / Screen::kCanvasWidth; }

BannerAd::~BannerAd() {
  // The node hangs under the shared ad root, so it would not go away with this object.
  if (look) look->Destroy();
}

void BannerAd::Load() {
  HouseAds::AnswerLoad(MobileAds::fault, WhileAlive([this](const std::string& error) {
                         if (!error.empty()) return loadFailed(error);
                         if (HouseAds::banner) look = HouseAds::banner(HouseAds::Root(), static_cast<float>(width));
                         // A Hide during the load could only set `shown`; this applies it to the
                         // new node.
                         SetShown(shown);
                         RecordImpression();
                         loaded();
                       }));
}

void BannerAd::SetShown(bool on) {
  shown = on;
  if (look) look->SetActive(on);
}

#pragma once

#include "ads/placements/ad_sound.h"
#include "ads/placements/ad_wait.h"
#include "ads/views/ad_launcher.h"

/// The rewarded video, which pays for continues, coins and lives. It lives for the whole run.
class AdReward : public QL::Ad::AdEventBase {
 public:
  /// Empty until `Initialize`.
  static inline Ref<AdReward> Instance;

  Ref<QL::Ad::AdLauncher> adLauncher;

  /// Starts the placement, which preloads a video.
  void Initialize();

  /// Asks for one video. `startAction` runs just before it shows, and `closeAction` then always follows; `rewardAction`
  /// runs, before or after that, if it was watched to its end. When no video loads, none of them runs.
  /// A slow video may come after the scene has gone, so wrap an action that needs the scene in `WhileAlive`.
  static void RewardStart(Action rewardAction, Action startAction = SoundMuteSet,
                          Action closeAction = SoundMuteRelease);

  void OnAdLoaded() override { adLoaded = true; }
  void OnAdFailedToLoad() override { adFailed = true; }
  void OnAdClosed() override { adClosed = true; }
  void OnAdRewarded() override { adRewarded = true; }

  void Update() override;

 private:
  Routine FirstLoad();
  void Load();
  void Preload();
  bool IsVideoReady() const;
  void Show();
  void Close();

  /// A video has been asked for and has not been shown yet.
  bool showStart = false;
  /// A video has been shown and has not closed yet.
  bool playing = false;
  bool adLoaded = false;
  bool adFailed = false;
  bool adClosed = false;
  bool adRewarded = false;
  Action adRewardAction, adStartAction, adCloseAction;
  AdWait wait;
};

#pragma once

#include "ads/placements/ad_wait.h"
#include "ads/views/ad_launcher.h"

/// The full-screen ad on the way out of a play scene. Each play scene has its own, which loads as the scene starts.
class AdInterstitial : public QL::Ad::AdEventBase {
 public:
  static inline Ref<AdInterstitial> Instance;

  Ref<QL::Ad::AdLauncher> adLauncher;

  /// Shows an ad and runs `closedAction`, with the time going, when it has closed; with no ad ready, or no placement,
  /// runs it at once. If the ad never closes the player stays, with the sound back on and the game as the call found
  /// it, paused if it was, and the next call finds no ad.
  static void Show(Action closedAction);

  void OnAdLoaded() override { adReady = true; }
  void OnAdClosed() override { adClosed = true; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Load();
  bool IsReady() const;
  Routine ShowRoutine();

  bool adReady = false;
  bool adClosed = false;
  Action adClosedAction;
  AdWait wait;
  /// The time scale before the show set the time going.
  float foundScale = 1;
};

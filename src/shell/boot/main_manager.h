#pragma once

#include <string>

#include "engine/scene/component.h"

class AdBanner;
class AdReward;

/// The boot manager: signs the player in, starts the ads and the services that need the user id, and opens the first
/// real scene. It lives for the whole run.
class MainManager : public Component {
 public:
  static inline Ref<MainManager> Instance;
  /// The index of the scene that opens after boot.
  static int nextSceneNumber;

  Ref<AdBanner> banner;
  Ref<AdReward> reward;
  /// The overlay that blocks the screen while an ad loads.
  Ref<Node> loadingObject;

  /// Start hook: sends a run that began in a later scene through the boot scenes first.
  static void RuntimeInitializeOnLoadMethod();

  /// Registers a player who has no user id, and otherwise logs in. `checkEndAction` runs after a successful
  /// registration and after a failed login.
  void UserCheck(Action checkEndAction = {});

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void StartServices(const std::string& userId);
  void InitializeAnalytics(const std::string& userId);
  void CheckContinuousMeasurement();
  void StartAdsWhenReady();
  void OnSceneLoaded();

  bool adInitialize = false;
  float adInitTimer = 0;
  int adInitCount = 0;
  bool isAnalyticsInitialized = false;
  bool isMeasurementFinished = false;
};

#pragma once

#include "engine/store/pref.h"

/// The settings that the server sends, with the values that hold until it has.
struct ServerSave {
  // The exit dialog's link; each text is a list joined by "●"
  static inline const Pref<int> ServerUrlButtonUse2{"ServerUrlButtonUse2Save", 0};
  static inline const Pref<std::string> ServerButtonTitleString2{"ServerButtonTitleString2Save", ""};
  static inline const Pref<std::string> ServerButtonTitleStringEN2{"ServerButtonTitleStringEN2Save", ""};
  static inline const Pref<std::string> ServerButtonUrlString2{"ServerButtonUrlString2Save", ""};

  // The title's review prompt
  static inline const Pref<int> TitleRateDialogShowCount{"TitleRateDialogShowCountSave", 3};
  static inline const Pref<int> TitleRateDialogActive{"TitleRateDialogActiveSave", 1};

  // Lives and prices
  static inline const Pref<int> LifeMax{"LifeMaxSave", 5};
  static inline const Pref<int> LifeRecoveryTime{"LifeRecoveryTimeSave", 1200};  ///< Seconds.
  static inline const Pref<int> LifePurchasePrice{"LifePurchasePriceSave", 50};
  static inline const Pref<int> ContinueCost{"ContinueCostSave", 50};

  // Title wording, which is only stored
  static inline const Pref<int> TitleButtonSetNumber{"TitleButtonSetNumberSave", 0};
  static inline const Pref<std::string> StageNameJPN{"StageNameJPNSave", "ステージ"};
  static inline const Pref<std::string> StageNameEng{"StageNameEngSave", "Stage"};
  static inline const Pref<std::string> WorldTourNameJPN{"WorldTourJPNSave", "ワールドツアー"};
  static inline const Pref<std::string> WorldTourNameEng{"WorldTourEngSave", "WorldTour"};

  // The share of ads that go to the second network
  static inline const Pref<int> IronSourceParcent{"IronSourceParcentSave", 0};
  static inline const Pref<int> IronSourceParcentWorldTourParcent{"IronSourceParcentWorldTourParcentSave", 50};
  static inline const Pref<int> IronSourceParcentStageParcent{"IronSourceParcentStageParcentSave", 20};
  static inline const Pref<int> IronSourceParcentReward{"IronSourceParcentRewardSave", 0};

  // The gacha, coins and videos
  static inline const Pref<int> GachaPrice{"GachaPriceSave", 50};
  static inline const Pref<int> CoinEmergencePercent{"CoinEmergencePercentSave", 20};
  static inline const Pref<int> VideoCoinHitParcent{"VideoCoinHitParcentSave", 20};
  static inline const Pref<int> LifeVideoMax{"LifeVideoMaxSave", 1};  ///< Per login-bonus day.
  static inline const Pref<int> ContinueVideoParcent{"ContinueVideoParcentSave", 20};

  // The rest lasts for one run only.

  static inline int RateDialogUse = 0;  ///< 1 switches on the review prompt after matches.
  static inline int RateDialogShowCount = 3;
  /// Japanese wording for the review prompt after matches and, with a 4, on the title; empty keeps ours.
  static inline std::string RateDialogTitleJP, RateDialogMessageJP, RateDialogRateButtonJP;
  static inline std::string RateDialogTitleJP4, RateDialogMessageJP4, RateDialogRateButtonJP4;

  static inline bool IsUseIronSource = false;        ///< Interstitials come from the second network.
  static inline bool IsUseIronSourceReward = false;  ///< Rewarded videos do.

  /// Draw those two flags from their percentages.
  static void IronSourceParcentJudge();
  static void IronSourceParcentRewardJudge();
};

#pragma once

#include "data/country.h"
#include "engine/store/pref.h"

/// Everything that is kept about the player. Flags are 0 or 1. Writing does not flush the store: see Store::Save.
struct SaveData {
  static constexpr int SaveDataVer = 2;
  /// `+=` and `-=` on a balance stop at these ends.
  static constexpr Pref<int>::Range kBalance{0, std::numeric_limits<int>::max()};

  // Identity and profile
  static inline const Pref<std::string> GenerateId{"QL.User.GenerateId.Key", ""};  ///< The server's id for this player.
  static inline const Pref<std::string> UserName{"UserNameSave", "Player"};
  static inline const Pref<int> UserDataSet{"UserDataSetSave", 0};  ///< 1 once the profile was confirmed.
  static inline const Pref<Country> CountrySelect{
      "CountrySelectSave", Country::Germany, {Country::Germany, Country::Monaco}};
  static inline const Pref<int> CountrySelectCheck{"CountrySelectCheckSave", 0};  ///< 1 once the player has chosen.
  static inline const Pref<std::string> UpdateContentsVer{"UpdateContentsVerSave",
                                                          ""};  ///< The last version announced.

  // Settings
  static inline const Pref<int> ConfigBGM{"ConfigBGMSave", 1};
  static inline const Pref<int> ConfigSE{"ConfigSESave", 1};
  static inline const Pref<int> LanguageKey{"LanguageKeySave", -1, {-1, 2}};  ///< -1 follows the device.
  static inline const Pref<int> Notification1{"Notification1Save", 1};        ///< Lives are full.
  static inline const Pref<int> Notification2{"Notification2Save", 1};        ///< The login bonus is ready.
  static inline const Pref<float> RacketGripPosX{"RacketGripPosXSave", 0};
  static inline const Pref<float> RacketGripPosY{"RacketGripPosYSave", 0.09f};

  // The racket in use
  static inline const Pref<int> PlayerSelectRacket{"PlayerSelectRacketSave", 0, {0, 39}};  ///< An index.
  static inline const Pref<int> UseRacket{"UseRacketSave", 0, {0, 40}};                    ///< A racketID.

  // The world-ranking ladder
  static inline const Pref<int> PlayerRankingNumber{"PlayerRankingNumberSave", 0, {0, 200}};  ///< Opponents beaten.
  static inline const Pref<int> WorldModeSelect{"WorldModeSelectSave", 0, {0, 1}};            ///< The league shown.
  static inline const Pref<int> FirstWorldTour{"FirstWorldTourSave", 0};
  static inline const Pref<int> RankingPlayCount{"RankingPlayCountSave", 0};
  static inline const Pref<int> WorldTourMove{"WorldTourMoveSave", 0};  ///< 1 makes the title offer the ladder.
  /// 1 from the win that opens the second league until the player has seen the news of it.
  static inline const Pref<int> NewWorldTourOpen{"NewWorldTourOpenSave", 0};

  // The stage course and the computer battle
  static inline const Pref<int> MaxClearStage{"MaxClearStageSave", 0, {0, 1000}};
  static inline const Pref<int> FirstStageSelect{"FirstStageSelectSave", 0};
  static inline const Pref<int> StagePlayCount{"StagePlayCountSave", 0};
  static inline const Pref<int> CPUBattleSelectDifficulty{"CPUBattleSelectDifficultySave", 0, {0, 2}};
  static inline const Pref<int> CPUBattleSelectPoins{"CPUBattleSelectPoinsSave", 0, {0, 7}};
  static inline const Pref<int> LastCPUBattleEnemy{"LastCPUBattleEnemySave", 0, {0, 199}};
  static inline const Pref<int> FirstFreeBattle{"FirstFreeBattleSave", 0};

  // Currencies and lives
  static inline const Pref<int> CoinCount{"CoinCountSave", 0, kBalance};
  static inline const Pref<int> PointCount{"PointCountSave", 0, kBalance};
  static inline const Pref<int> LifeCount{"LifeCountSave", 5, kBalance};
  static inline const Pref<float> LifeCounter{"LifeCounterSave", 0};          ///< Seconds to the next life.
  static inline const Pref<std::string> LifeMoveTime{"LifeUseTimeSave", ""};  ///< When lives were last updated.
  static inline const Pref<int> VideoLifeCount{"VideoLifeCountSave", 1};      ///< Life videos left today.

  // Play counters, first visits and the tutorial
  static inline const Pref<int> LogInCount{"LogInCountSave", 0};      ///< Application starts.
  static inline const Pref<float> AllPlayTime{"AllPlayTimeSave", 0};  ///< Seconds.
  static inline const Pref<int> TrainingPlayCount{"TrainingPlayCountSave", 0};
  static inline const Pref<int> ChallengePlayCount{"ChallengePlayCountSave", 0};
  static inline const Pref<int> OffLineBattleCount{"OffLineBattleCountSave", 0};
  static inline const Pref<int> GachaPlayCount{"GachaPlayCountSave", 0};
  static inline const Pref<int> FirstTraining{"FirstTrainingSave", 0};
  static inline const Pref<int> TutorialPlay{"TutorialPlaySave", 0};               ///< 1 once finished or skipped.
  static inline const Pref<int> TutorialPlayNumber{"TutorialPlayNumberSave", -2};  ///< The step reached; -1 skipped.

  // Statistics, which the player can reset
  static inline const Pref<int> WorldTourBattleCountRecord{"WorldTourBattleCountRecordSave", 0};
  static inline const Pref<int> StageBattleCountRecord{"StageBattleCountRecordSave", 0};
  static inline const Pref<int> GimmickBattleCountRecord{"GimmickBattleCountRecordSave", 0};
  static inline const Pref<int> TrainingBattleCountRecord{"TrainingBattleCountRecordSave", 0};
  static inline const Pref<int> FreeBattleCountRecord{"FreeBattleCountRecordSave", 0};
  static inline const Pref<int> WorldTourWinCountRecord{"WorldTourWinCountRecordSave", 0};
  static inline const Pref<int> StageWinCountRecord{"StageWinCountRecordSave", 0};
  static inline const Pref<int> GimmickWinCountRecord{"GimmickWinCountRecordSave", 0};
  static inline const Pref<int> TrainingWinCountRecord{"TrainingWinCountRecordSave", 0};
  static inline const Pref<int> FreeWinCountRecord{"FreeWinCountRecordSave", 0};
  static inline const Pref<int> SpinDriveCount{"SpinDriveCountSave", 0};
  static inline const Pref<int> SpinCutCount{"SpinCutCountSave", 0};
  static inline const Pref<int> SpinCurveRightCount{"SpinCurveRightCountSave", 0};
  static inline const Pref<int> SpinCurveLeftCount{"SpinCurveLeftCountSave", 0};
  static inline const Pref<int> OutHitCount{"OutHitCountSave", 0};
  static inline const Pref<int> CrossHitCount{"CrossHitCountSave", 0};
  static inline const Pref<int> ServeCount{"ServeCountSave", 0};
  static inline const Pref<int> ServiceAceCount{"ServiceAceCountSave", 0};
  static inline const Pref<int> ServeReturnCount{"ServeReturnCountSave", 0};
  static inline const Pref<int> ServeReturnAceCount{"ServeReturnAceCountSave", 0};
  static inline const Pref<int> RallyAverageNumber{"RallyAverageNumberSave", 0, {0, 9}};  ///< The next slot.

  // Review prompts
  static inline const Pref<int> AppRateFlg{"AppRateFlgSave", 0};            ///< 1 once rated or declined.
  static inline const Pref<int> FirstAppRateFlg{"FirstAppRateFlgSave", 0};  ///< 1 once rated.
  static inline const Pref<int> AppRateCount{"AppRateCountSave", 0};
  static inline const Pref<int> SecondAppRateFlg{"SecondAppRateFlgSave", 0};  ///< 1 once asked about enjoyment.
  static inline const Pref<int> SecondAppRateCount{"SecondAppRateCountSave", 0};
  static inline const Pref<int> TitleAppRateCount{"TitleAppRateCountSave", 0};

  // The login bonus
  static inline const Pref<std::string> LoginBonusGetDate{"LoginBonusGetDateSave", ""};
  static inline const Pref<int> ContinuousLogin{"ContinuousLoginSave", 0};
  static inline const Pref<int> ContinuousLoginSub{
      "ContinuousLoginSubSave", 0, {0, 7}};  ///< The bonus day last received.
  static inline const Pref<int> TotalLogin{"TotalLoginSave", 0};
  static inline const Pref<int> FirstLoginAction{"FirstLoginActionSave", 0};
  static inline const Pref<int> LoginBonusGetCheck{"LoginBonusGetCheckSave", 0};
  /// 1 from a bonus paid until the player has seen its receipt, which the title shows again until then.
  static inline const Pref<int> LoginBonusUnseen{"LoginBonusUnseenSave", 0, {0, 1}};

  /// 1 when the racket is owned.
  static int RacketOpenLoad(int racketID);
  static void RacketOpenRecord(int racketID, int value);

  static int RacketLevelLoad(int racketID);
  static void RacketLevelRecord(int racketID, int value);

  /// 1 when the stage, counted from 1, is cleared.
  static int StageClearLoad(int stageNumber);
  static void StageClearRecord(int stageNumber, int value);

  /// The best medal, 1 to 3 or 0 for none, of a computer-battle level counted from 1.
  static int LevelSelectClearLoad(int level);
  static void LevelSelectClearRecord(int level, int value);

  /// How many levels have a medal of this colour (0 to 2) or better.
  static int MedalCountSaveLoad(int medalColor);
  static void MedalCountSaveRecord(int medalColor, int value);

  /// The mean rally length of one of the last ten matches.
  static float RallyAverageLoad(int saveNumber);
  static void RallyAverageRecord(int saveNumber, float value);

  /// The three medal counts added up.
  static int MedalTotal();
  /// The three medal counts as "12_5_0".
  static std::string MaxMedal();
};

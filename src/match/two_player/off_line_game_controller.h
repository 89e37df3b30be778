#pragma once

#include "match/flow/match_controller_base.h"

class CoinEmergenceSet;
class GimickManager;
class ScoreBoardOffline;

/// Runs a match between two players on one screen. The setup screen sets the statics before it loads the scene.
/// Whatever is named for the player is player 1's, and whatever is named for the enemy is player 2's.
class OffLineGameController : public MatchControllerBase {
 public:
  static inline int GimmickNumber = 0;  ///< A ChallengeSelectManager::GimmickType; 0 is the plain table.
  static inline int WinSetPoint = 11;   ///< Points that win a game.
  static inline int SetCount = 3;       ///< Games in the match.

  Ref<PlayerRacket> player2;
  Ref<CameraMove> mainCamera2;
  Ref<ScoreBoardOffline> scoreBoard;
  Ref<GimickManager> gimmickManager;
  Ref<CoinEmergenceSet> coinEmergenceSet;

  void Start() override;
  void Update() override;
  Routine RallyEnd(bool let, Action judgeAnim) override;

  /// Back to the setup screen.
  void BattleSettingButton();
  /// The same from a match that is still running, which is posted as quit.
  void PauseBattleSettingButton();
  /// A rematch.
  void SceneReset();

 private:
  RacketBase& Opponent() const override;
  void StartSet() override;
  void GameReset() override;
  void SendResult() const override;
};

#pragma once

#include "match/flow/game_controller_base.h"

class PointManagerBase;
class RacketBase;
class SecondRateDialog;

/// Takes a match from point to point, whoever the opponent is: the order of serves, the waits and banners between
/// points, the change of ends and the end of the match.
class MatchControllerBase : public GameControllerBase {
 public:
  static constexpr int kServesPerTurn = 2;
  static constexpr float judgeAnimTime = 2.5f;        ///< From the end of a rally to the scoring of its point.
  static constexpr float serveChengeAnimTime = 3.5f;  ///< How long a serve banner stays up.

  Ref<PointManagerBase> pointManager;
  Ref<Node> stage;  ///< The table, which turns at each change of ends.
  Ref<Node> playerServeUI, enemyServeUI;
  Ref<SecondRateDialog> secondRateDialog;

  void Awake() override;
  void Start() override;

  bool ServerIsPlayer() const override { return serverIsPlayer; }
  void BallLanded() override { pointIsPlayer = !pointIsPlayer; }
  Routine RallyEnd(bool let, Action judgeAnim) override;

 protected:
  /// The racket at the far end.
  virtual RacketBase& Opponent() const = 0;
  /// Puts the rackets and the ball in place for a serve.
  virtual void StartSet() = 0;
  /// Posts the match to the history.
  virtual void SendResult() const = 0;
  /// Scores the rally, and ends the match or prepares the next point.
  virtual void GameReset();
  /// Readies the next serve for the present server, and lets it be played after `addInterval` and the least wait.
  virtual void PrepareServe();
  /// The match is decided and its result is showing.
  virtual void Result();

  /// Announces the first server and starts the wait for the first serve.
  void StartPlay();
  /// Sets up the present server's serve after a halt, and lets the back key pause.
  void Resume();
  /// Changes ends: whoever received first in the last game serves.
  void SetChenge();

  bool firstServerIsPlayer = true;  ///< In this game.
  bool serverIsPlayer = true;
  bool pointIsPlayer = false;  ///< Who wins the point if the rally ends now.
  int serveChengeCount = 0;    ///< Serves played in this server's turn.
  bool continueSet = false;    ///< The match is lost unless the player continues it.

 private:
  /// The same server serves the point again.
  void Let() { PrepareServe(); }
  void GiveServeTo(bool isPlayer);
  Routine ServeChengeUI(bool isPlayer);
};

#pragma once

#include "data/server_save.h"
#include "data/stage_mst.h"
#include "drive/driver.h"
#include "drive/saves.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "match/flow/play_game_controller.h"
#include "match/opponent/enemy_racket.h"

/// The real match scene with nobody swinging: the test says who wins each rally.
class UmpiredMatch : public Driver {
 public:
  /// No coin offer covers the start, and every exit shows an interstitial.
  explicit UmpiredMatch(const DriverOptions& options = {}) : Driver(options) {
    ServerSave::VideoCoinHitParcent = 0;
    WriteAdListOfEveryAd();
  }

  static void ChooseOpponent(int enemyNumber) {
    EnemyRacket::setNumber = enemyNumber;
    EnemyRacket::aiNumberSet = true;
  }
  static void ChooseStage(int number, int points, int games) {
    GameControllerBase::StageGame = true;
    StageMst::StageNum = number;
    ChooseRules(points, games);
  }
  static void ChooseCpuBattle(int level, int points, int games) {
    GameControllerBase::LevelSelectGame = true;
    ChooseOpponent(level - 1);
    ChooseRules(points, games);
  }

  static PlayGameController& Match() { return *Scenes::Root().FindBelow<PlayGameController>(); }
  static bool Shows(std::string_view name) { return Ref(Scenes::Root().FindNode(name))->IsActive(); }

  /// Dismisses the panel of a match that has just been loaded.
  void Begin() {
    Run("until scene Game\n tap EndAction");
    Match().enemy->SetEnabled(false);
    AwaitServe();
  }

  /// Seconds until a serve may be played.
  double AwaitServe() {
    const double start = Time::Now();
    Until([] { return !Match().serveInterval; }, 10, "the serve stayed blocked");
    return Time::Now() - start;
  }

  /// One rally for each letter: P goes to the player, E to the opponent, and L is a let.
  void Play(std::string_view rallies) {
    for (const char winner : rallies) {
      AwaitServe();
      Match().serve = true;
      if (winner == 'L' || (winner == 'P') == Match().ServerIsPlayer()) Match().BallLanded();
      Match().StartRoutine(Match().RallyEnd(winner == 'L', {}));
      Frame();
    }
  }

 private:
  static void ChooseRules(int points, int games) {
    PlayGameController::WinSetPoint = points;
    PlayGameController::SetCount = games;
  }
};

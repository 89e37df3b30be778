#pragma once

#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "match/flow/game_controller_base.h"
#include "match/flow/operation_monitor.h"
#include "scenes/match/court.h"
#include "scenes/match/court_values.h"
#include "scenes/match/gimmick_tables.h"
#include "scenes/props/rackets.h"
#include "scenes/props/table.h"
#include "support/frames.h"

/// Notes how a rally went, and keeps no score.
class Umpire : public GameControllerBase {
 public:
  bool playerServes = true;
  int landings = 0;

  bool ServerIsPlayer() const override { return playerServes; }
  void BallLanded() override { ++landings; }
  Routine RallyEnd(bool, Action judgeAnim) override {
    judgeAnim();
    co_return;
  }
};

/// The real ball, rackets and camera at a table, with nothing of a match around them.
struct PracticeCourt {
  Umpire& umpire = Scenes::Root().AddChild().Add<Umpire>();
  Judge& judge = AddJudge();
  OperationMonitor& monitor = Scenes::Root().AddChild().Add<OperationMonitor>();
  Court<> court = Build();
  BallMove& ball = court.ball;

  explicit PracticeCourt(int opponent = 0, int gimmickNumber = 0) {
    court.stage.FindBelow<GimickManager>()->GimmickActive(gimmickNumber);
    court.enemy.aiNumber = opponent;
    RunFrames(1);
  }

  /// Sets up a rally whose serve is free at once.
  void NewRally(bool playerServes) {
    for (const auto& call : judge.GetNode().Children()) call->Hide();
    umpire.playerServes = playerServes;
    umpire.landings = 0;
    court.player.StartSet();
    court.enemy.StartSet();
    court.camera.MoveReset();
    ball.StartSet();
    RunSeconds(0.7f);
    umpire.serveInterval = false;
    RunFrames(1);
  }

  /// Waits for the end of the rally, and gives the umpire's call.
  std::string Call() {
    if (!RunUntil([&] { return ball.rallyEnd; }, 120)) return "the rally hangs";
    for (const auto& call : judge.GetNode().Children()) {
      if (call->IsActive()) return call->name;
    }
    return "no call";
  }

  /// The screen point that steers the racket to (x, z).
  Vec2 PointFor(Vec2 spot) const {
    return court.camera.mainCamera->WorldToScreenPoint({spot.x, CourtValues::kTouchHeight, spot.y});
  }
  void Touch(InputEvent::Kind kind, Vec2 spot, int finger = 0) const {
    Input::Queue({.kind = kind, .finger = finger, .position = PointFor(spot)});
    RunFrames(1);
  }

 private:
  static Judge& AddJudge() {
    Node& node = Scenes::Root().AddChild();
    Judge& judge = node.Add<Judge>();
    judge.outUI = node.AddChild("out");
    judge.netUI = node.AddChild("net");
    judge.twoBoundsUI = node.AddChild("two bounces");
    judge.letUI = node.AddChild("let");
    return judge;
  }

  Court<> Build() {
    const WakeLater whole;
    BuildRacketModelManager(Scenes::Root());
    Court<> built(Scenes::Root(), {umpire, judge, monitor});
    AddGimmickTables(built.stage, {umpire, built.ball, built.enemy});
    return built;
  }
};

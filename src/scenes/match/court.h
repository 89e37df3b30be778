#pragma once

#include "match/ball/ball_move.h"
#include "match/camera/camera_move.h"
#include "match/opponent/enemy_racket.h"
#include "match/racket/racket_play.h"

/// What the ball and the rackets report to.
struct CourtLinks {
  GameControllerBase& controller;
  Ref<Judge> judge{};               ///< Needed if the controller shows the umpire's calls.
  Ref<OperationMonitor> monitor{};  ///< Optional.
};

// The pieces of a court, for scenes that put one together in their own way. Add them in this order, which is the order
// of their updates. Each `Equip` takes a component, of any variant, that has just been added to a node of its own.

/// Adds the arena and the surface on which fingers steer. Returns the empty node in its middle on which tables stand.
Node& AddHall(Node& root);
/// Adds the gliding camera behind player 1's end, or behind player 2's.
CameraMove& AddMatchCamera(Node& root, bool isPlayer1 = true);
/// The racket plays on the side of its camera.
void EquipPlayerRacket(PlayerRacket& racket, CameraMove& camera, const CourtLinks& links);
void EquipEnemyRacket(EnemyRacket& racket, PlayerRacket& player, const CourtLinks& links);
/// Also adds its shadow and landing mark, and hands it to both rackets.
void EquipBall(BallBase& ball, RacketBase& near, RacketBase& far, const CourtLinks& links);

/// Everything in the hall of a game against the computer but the table, which goes on `stage`.
template <class Ball = BallMove, class Player = RacketPlay, class Enemy = EnemyRacket>
struct Court {
  Court(Node& root, const CourtLinks& links)
      : stage(AddHall(root)),
        camera(AddMatchCamera(root)),
        player(root.AddChild("PlayerRacket").Add<Player>()),
        enemy(root.AddChild("EnemyRacket").Add<Enemy>()),
        ball(root.AddChild("Ball").Add<Ball>()) {
    EquipPlayerRacket(player, camera, links);
    EquipEnemyRacket(enemy, player, links);
    EquipBall(ball, player, enemy, links);
  }

  Node& stage;
  CameraMove& camera;
  Player& player;
  Enemy& enemy;
  Ball& ball;
};

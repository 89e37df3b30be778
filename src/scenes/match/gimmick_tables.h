#pragma once

#include "match/gimmicks/gimmick_manager.h"

class BallBase;
class EnemyRacket;
class GameControllerBase;

/// What the tables watch, and whose aim they steer.
struct GimmickLinks {
  GameControllerBase& controller;
  BallBase& ball;
  Ref<EnemyRacket> enemy{};  ///< None when two people play.
};

/// Adds the plain table, in that look of `TableTextures`, and the gimmick tables, hidden until one of them is chosen.
GimickManager& AddGimmickTables(Node& stage, const GimmickLinks& links, int plainLook = 0);

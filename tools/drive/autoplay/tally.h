#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class BallBase;
class EnemyRacket;
class PlayerRacket;

/// How many of some attempts came off.
struct Share {
  int good = 0, all = 0;

  void Add(bool cameOff) {
    good += cameOff;
    ++all;
  }
  double Fraction() const { return all > 0 ? static_cast<double>(good) / all : 0; }
};

/// What happened in a run of games between the autoplayer and the computer.
struct Tally {
  struct Side {
    /// The shots that landed, by their kind.
    std::map<std::string, Share> shots;
    /// Where the shots that did not land went: "net", "long", "wide", or "through" a table that it fell through.
    std::map<std::string, int> misses;
    /// Of the other side's shots that landed.
    Share reached;
  };

  Side player, computer;
  /// Won by the player.
  Share points, games;
  int hits = 0;
};

/// Watches one game to 11 from beside the table and writes it into a tally.
class Scorer : public Component {
 public:
  explicit Scorer(Tally& tally) : tally(tally) {}

  bool GameIsOver() const;
  /// The player's points and the computer's, as "11 - 9".
  std::string Score() const;

  void Start() override;
  void LateUpdate() override;

 private:
  struct Flight {
    bool byPlayer;
    std::string kind;
    bool landed = false;
    /// Over the far half, at least once.
    bool crossed = false;
    /// Where it first came down below the table's top over the far half, across and along the table.
    std::optional<Vec2> down;
  };

  Tally::Side& SideOf(bool isPlayer) { return isPlayer ? tally.player : tally.computer; }
  std::string PlayerShotKind() const;
  std::string ComputerShotKind() const;
  void NoteHit(bool byPlayer, std::string kind);
  void FollowFlight();
  std::string MissedWay() const;
  void NoteRallyEnd();

  Tally& tally;
  Ref<BallBase> ball;
  Ref<PlayerRacket> player;
  Ref<EnemyRacket> enemy;
  std::optional<Flight> flight;
  bool rallyEnded = false;
  int playerScore = 0, computerScore = 0;
};

#include "drive/autoplay/balance.h"

#include <fmt/format.h>

#include "drive/autoplay/autoplayer.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "match/flow/game_controller_base.h"
#include "match/flow/point_manager_base.h"
#include "match/opponent/enemy_racket.h"

namespace {

/// Longer than the waits of a few points in a row that nobody hit a ball in, such as missed tosses at deuce, each with
/// its umpire's call and serve banner.
constexpr double kLongestLull = 40;

void PlayMatch(Driver& driver, Tally& tally) {
  Scenes::Load("Game");
  driver.Frame();
  driver.Run("tap EndAction");
  Scorer& scorer = Scenes::Root().AddChild("Scorer").Add<Scorer>(tally);
  while (!scorer.GameIsOver()) {
    const int hits = tally.hits;
    const auto goesOn = [&] { return tally.hits > hits || scorer.GameIsOver() || GameControllerBase::gameEnd; };
    driver.Until(goesOn, kLongestLull, "nobody hit the ball");
    // The scorer gives each point to the side whose shot landed last; a game that ends first has scored one otherwise.
    if (!scorer.GameIsOver() && GameControllerBase::gameEnd) {
      const std::string& score = Scenes::Root().FindBelow<PointManagerBase>()->SendSetPoint();
      throw DriveError(fmt::format("the game ended at {}, where the landings gave {}", score, scorer.Score()));
    }
  }
  scorer.Remove();
  driver.Frame();
}

std::string Describe(const Share& share) { return fmt::format("{:.0f}% of {}", 100 * share.Fraction(), share.all); }

}  // namespace

std::string Describe(const Tally::Side& side) {
  std::string text = "reaches " + Describe(side.reached) + "; lands";
  for (const auto& [kind, share] : side.shots) text += fmt::format(" {} {},", kind, Describe(share));
  text.pop_back();
  if (side.misses.empty()) return text;
  text += "; misses";
  for (const auto& [way, count] : side.misses) text += fmt::format(" {} {},", way, count);
  text.pop_back();
  return text;
}

Tally PlayForBalance(Driver& driver, int opponent, int points) {
  if (!Autoplayer::On(true)) throw DriveError("autoplay is off");
  EnemyRacket::setNumber = opponent;
  EnemyRacket::aiNumberSet = true;
  Tally tally;
  while (tally.points.all < points) PlayMatch(driver, tally);
  return tally;
}

std::string Describe(const Tally& tally) {
  return fmt::format("points {}, matches {} of {}, {:.1f} hits a point\n  player   {}\n  computer {}",
                     Describe(tally.points), tally.games.good, tally.games.all,
                     static_cast<double>(tally.hits) / std::max(tally.points.all, 1), Describe(tally.player),
                     Describe(tally.computer));
}

/*
 * Follows each shot from its hit to the next hit or the rally's end and books how it went. The
 * rackets' `onHit` events open a `Flight` and close the one before it as returned; `LateUpdate`
 * watches the open one and, when the rally ends, books it as the last shot, from which the point's
 * winner follows. The score is kept here, from those points.
 */
#include "drive/autoplay/tally.h"

#include "drive/autoplay/autoplayer.h"
#include "engine/scene/scenes.h"
#include "match/ball/ball_base.h"
#include "match/ball/table_frame.h"
#include "match/opponent/enemy_racket.h"
#include "match/racket/player_racket.h"
#include "scenes/props/table.h"

namespace {

constexpr int kGamePoints = 11;
constexpr const char* kMissedToss = "missed-toss";
constexpr const char* kStyleNames[] = {"at-player", "opposite", "centre", "edge", "fast", "lob", "drop"};

bool IsAsMeant(StrokeKind meant, const PlayerRacket& racket) {
  switch (meant) {
    case StrokeKind::Smash: return racket.hitNumber == HitNumber::Smash;
    case StrokeKind::Lob: return racket.hitNumber == HitNumber::Lob;
    case StrokeKind::Short: return racket.hitNumber == HitNumber::Short;
    case StrokeKind::Cut:
    case StrokeKind::SideCut: return racket.cutCheck;
    default: return racket.hitNumber == HitNumber::Normal && !racket.cutCheck;
  }
}

}  // namespace

void Scorer::Start() {
  enemy = Scenes::Root().FindBelow<EnemyRacket>();
  player = enemy->player;
  ball = enemy->ball;
  player->onHit.Add(*this, [this] { NoteHit(true, PlayerShotKind()); });
  enemy->onHit.Add(*this, [this] { NoteHit(false, ComputerShotKind()); });
}

bool Scorer::GameIsOver() const {
  return std::max(playerScore, computerScore) >= kGamePoints && std::abs(playerScore - computerScore) >= 2;
}

std::string Scorer::Score() const { return std::to_string(playerScore) + " - " + std::to_string(computerScore); }

std::string Scorer::PlayerShotKind() const {
  if (ball->rallyCount == 1) return ball->serveThrow ? "tossed-serve" : "serve";
  // The shot bears the name of the stroke being swung only if the racket's hit came out as that
  // kind.
  const std::optional<StrokeKind> meant = Autoplayer::On(true)->Swinging();
  return meant && IsAsMeant(*meant, *player) ? std::string(kStrokeNames[static_cast<int>(*meant)]) : "scrambled";
}

std::string Scorer::ComputerShotKind() const {
  if (ball->rallyCount == 1) return "serve";
  return enemy->miss ? "mishit" : kStyleNames[static_cast<int>(enemy->enemyStyle)];
}

void Scorer::NoteHit(bool byPlayer, std::string kind) {
  // A hit proves that the shot before it landed and was reached, whatever `LateUpdate` has seen of
  // it.
  if (flight) {
    SideOf(flight->byPlayer).shots[flight->kind].Add(true);
    SideOf(byPlayer).reached.Add(true);
  }
  flight = {byPlayer, std::move(kind)};
  ++tally.hits;
}

void Scorer::LateUpdate() {
  if (flight && !ball->noHit) flight->landed = true;
  if (flight && !flight->landed) FollowFlight();
  // Passes only in the frame in which `rallyEnd` goes up; otherwise the point would be booked
  // again in each frame that it stays up.
  if (std::exchange(rallyEnded, ball->rallyEnd) || !ball->rallyEnd) return;

  const bool isLet = ball->judge->letUI->IsActiveSelf();
  // A rally that ends without a hit is booked as the player's toss: not landed, so the computer
  // gets the point.
  if (!flight) flight = {true, kMissedToss};
  if (!isLet) NoteRallyEnd();
  flight.reset();
}

void Scorer::FollowFlight() {
  const Vec3 at = ball->Position();
  // Mirrored for the computer, so that the far half is y > 0 for either side.
  const Vec2 ahead(at.x, flight->byPlayer ? at.z : -at.z);
  flight->crossed |= ahead.y > 0;
  if (flight->crossed && !flight->down && at.y < TableFrame::kTop) flight->down = ahead;
}

std::string Scorer::MissedWay() const {
  if (!flight->crossed || !flight->down) return "net";
  const Vec2 down = *flight->down;
  // Length is tested first: a ball past both the end and the side counts as long.
  if (down.y > kTableTop.Max().y) return "long";
  return std::abs(down.x) > kTableTop.Max().x ? "wide" : "through";
}

void Scorer::NoteRallyEnd() {
  SideOf(flight->byPlayer).shots[flight->kind].Add(flight->landed);
  if (!flight->landed && flight->kind != kMissedToss) ++SideOf(flight->byPlayer).misses[MissedWay()];
  if (flight->landed) SideOf(!flight->byPlayer).reached.Add(false);

  // The last hitter wins if the shot landed: a computer's shot that missed gives false == false,
  // the player's point.
  const bool playerWins = flight->byPlayer == flight->landed;
  tally.points.Add(playerWins);
  ++(playerWins ? playerScore : computerScore);
  if (GameIsOver()) tally.games.Add(playerWins);
}

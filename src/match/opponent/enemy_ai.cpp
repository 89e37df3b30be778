/*
 * Scores the seven shot styles for a situation, picks the highest, and turns that style into a
 * launch velocity. AIInstance loads the record that everything else reads: its level chooses the
 * table rows, the edge aim and the serving place, and its own weights join the score. GetStyle and
 * AimHit are separate steps, so a caller can keep one style and aim it again from another
 * position.
 */
#include "match/opponent/enemy_ai.h"

#include "data/mst_data.h"
#include "engine/core/random.h"

namespace {

using enum EnemyMst::EnemyStyle;
using Table = AIParameter::Table;

constexpr float kBackLPosition = 1.7f, kMiddlePosition = 1.5f;
constexpr float kSidePosition = 0.3f, kSideOutPosition = 0.65f;
constexpr float kBallHeight = 1.1f;
constexpr int kLevelCount = 7;

// The comparisons are strict, so a depth of exactly 1.7 counts as middle and exactly 1.5 as front.
// Taking the absolute z lets one function serve both ends of the table.
Table ByDepth(Vec3 position, const Table& back, const Table& middle, const Table& front) {
  const float depth = std::abs(position.z);
  return depth > kBackLPosition ? back : depth > kMiddlePosition ? middle : front;
}

// Unlike depth, a value on a limit falls outwards: 0.3 is already side, and 0.65 already sideOut.
Table BySide(Vec3 position, const Table& center, const Table& side, const Table& sideOut) {
  const float across = std::abs(position.x);
  return across < kSidePosition ? center : across < kSideOutPosition ? side : sideOut;
}

}  // namespace

void EnemyAI::AIInstance(int enemyNumber) {
  enemyMst = MstData::EnemyMsts[std::clamp(enemyNumber, 0, MstData::kEnemyCount - 1)];
}

EnemyAI::Style EnemyAI::GetStyle(int rallyCount, int smashWaitCount, Vec3 hitter, Vec3 target) const {
  return AimStyle(SituationWeights(rallyCount, smashWaitCount, hitter, target));
}

AIParameter::Weights EnemyAI::SituationWeights(int rallyCount, int smashWaitCount, Vec3 hitter, Vec3 target) const {
  using P = AIParameter;
  // Both counts must be reached. A fast shot restarts the second at 1, so four slower ones have to
  // follow it.
  const bool isLongRally = rallyCount >= 10 && smashWaitCount >= 5;
  // The hitter has no far-side table, so its side table is passed twice. The ball's height is
  // judged by the y of the hitter's position.
  const Table tables[] = {
      isLongRally ? P::RallyManyCount : P::RallyLessCount,
      BySide(hitter, P::Player1Center, P::Player1Side, P::Player1Side),
      ByDepth(hitter, P::Player1Back, P::Player1Middle, P::Player1Front),
      BySide(target, P::Player2Center, P::Player2Side, P::Player2SideOut),
      ByDepth(target, P::Player2Back, P::Player2Middle, P::Player2Front),
      hitter.y >= kBallHeight ? P::BallPositionHigh : P::BallPositionLow,
  };

  P::Weights aimPoint{};
  // The best opponents attack the return of their serve.
  if (rallyCount == 2 && enemyMst.level >= 6) aimPoint[static_cast<int>(Speed)] = 20;
  for (const Table& table : tables) {
    // Levels start at 1 and rows at 0. A level outside 1 to 7 makes at() throw.
    std::ranges::transform(aimPoint, table.at(enemyMst.level - 1), aimPoint.begin(), std::plus());
  }
  return aimPoint;
}

// Starting from a score of 0 means that a style with a negative total cannot win, and AimPlayer is
// left if all are negative. Each tie is settled by a new coin flip, so of three equal styles the
// last is the likeliest.
EnemyAI::Style EnemyAI::AimStyle(const AIParameter::Weights& aimPoint) const {
  Style best = AimPlayer;
  int bestScore = 0;
  for (int style = 0; style < EnemyMst::kStyleCount; ++style) {
    const int score = enemyMst.aimPoint[style] + aimPoint[style];
    if (score > bestScore || (score == bestScore && Random::CoinFlip())) {
      best = static_cast<Style>(style);
      bestScore = score;
    }
  }
  return best;
}

float EnemyAI::RandomAimX() const { return Random::Range(-AimSidePositionLeft, AimSidePositionRight); }

float EnemyAI::AimX(Vec3 target, Style style) const {
  const float left = -AimSidePositionLeft, right = AimSidePositionRight;
  switch (style) {
    // A player who stands beside a hole or off the table is aimed at from within the window all the same.
    case AimPlayer: return std::clamp(target.x, left, right);
    case OppositeSide: return target.x >= 0 ? Random::Range(left, 0.f) : Random::Range(0.f, right);
    case CenterAim: return 0;
    case EdgeAim: {
      // Level 1 gets a band of 0 and aims exactly at the edge. Level 7 on a plain table gets 0.5 *
      // 0.65 * 6 / 7, about 0.28, and so aims between 0.37 and 0.65 on either side.
      const float band = 0.5f * AimSidePositionLeft * static_cast<float>(enemyMst.level - 1) / kLevelCount;
      return Random::CoinFlip() ? Random::Range(right - band, right) : Random::Range(left, left + band);
    }
    default: return RandomAimX();
  }
}

Vec3 EnemyAI::AimHit(Vec3 hitPower, Vec3 hitter, Vec3 target, Style style) const {
  const float side = AimX(target, style) - hitter.x;
  const float depth = std::abs(hitter.z);
  // A shot from further back goes faster: from a depth of 2.5, a base of -3 becomes -3.2.
  const float forward = hitPower.z + (1.5f - depth) / 5;
  switch (style) {
    case AimPlayer: return {side, hitPower.y, forward};
    case Speed:
      return {side, std::clamp((hitter.z - 1.7f) / 1.2f, 0.f, 2.f) + enemyMst.power / 300 + 2.1f, hitPower.z * 1.5f};
    case Lob: return {side, hitPower.y + depth / 9, -1 - hitter.z};
    case DropShot: return {side, hitPower.y + depth / 9, -0.4f - hitter.z};
    default: return {side, hitPower.y + std::clamp((hitter.z - 2) * 0.5f, 0.f, 2.f), forward};
  }
}

// From level 5 it stands on the other half from a player who is at least halfway out to one side.
// The limits stay 0.1 inside the aiming window.
float EnemyAI::ServeMovePosX(Vec3 playerPos) const {
  if (enemyMst.level <= 2) return 0;
  const float least = 0.1f - AimSidePositionRight, most = AimSidePositionLeft - 0.1f;
  if (enemyMst.level >= 5 && playerPos.x >= 0.5f * AimSidePositionRight) return Random::Range(least, 0.f);
  if (enemyMst.level >= 5 && playerPos.x <= -0.5f * AimSidePositionLeft) return Random::Range(0.f, most);
  return Random::Range(least, most);
}

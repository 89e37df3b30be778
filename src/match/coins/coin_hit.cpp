/*
 * Places a coin in a loose grid over the table and handles its collection. CoinSet must come
 * first, since it supplies the ball, the set and the collider that Update uses. From then on the
 * collider follows who hit last, and a touch by the ball credits the coin once, after which the
 * model shrinks away before the node is destroyed.
 */
#include "match/coins/coin_hit.h"

#include "data/save_data.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "match/ball/ball_base.h"
#include "match/ball/table_frame.h"
#include "match/coins/coin_emergence_set.h"
#include "menus/challenge/challenge_select_manager.h"
#include "shell/sound/sound_manager.h"

namespace {

constexpr float kHeight = 0.95f;
constexpr float kShrinkPerFrame = 0.05f;
constexpr float kLingerSeconds = 1.5f;

/// A place in the grid over the far half. Rows count from 1 at the net, columns from 0 in the middle.
struct Cell {
  int column, row;
};

Cell DrawCell(int firstColumn, int lastColumn) {
  // The + 1 lets the last column and the last row be drawn too.
  return {Random::Range(firstColumn, lastColumn + 1), Random::Range(1, CoinEmergenceSet::kRows + 1)};
}

/// False if the cell was taken already.
bool Take(Cell cell, CoinEmergenceSet& set) {
  std::vector<int>& taken = set.massList[cell.row - 1];
  if (std::ranges::count(taken, cell.column) > 0) return false;
  taken.push_back(cell.column);
  return true;
}

/// Somewhere near the cell, so that the grid does not show.
Vec3 Scatter(Cell cell, int lastColumn) {
  // The outermost column lies 0.5 from the middle: with a lastColumn of 2, column 1 is at 0.25.
  float x = 0.5f * static_cast<float>(cell.column) / static_cast<float>(lastColumn);
  if (Random::Range(0, 5) <= 3) {
    const bool leftwards = cell.column < 0 || cell.column % 2 != 0;
    x += Random::Range(0.f, 0.2f) * (leftwards ? -1.f : 1.f);
  }
  const float z = 0.25f * static_cast<float>(cell.row) + Random::Range(-0.1f, 0.1f);
  // The clamp keeps scattered coins within the grid's area: row 5 with an offset of 0.1 would
  // reach 1.35, and is put at 1.25.
  return {std::clamp(x, -0.6f, 0.6f), kHeight, std::clamp(z, 0.25f, 1.25f)};
}

}  // namespace

void CoinHit::CoinSet(BallBase& matchBall, CoinEmergenceSet& set, int gimmick, bool nonOverlap) {
  ball = matchBall;
  coinEmergenceSet = set;
  gimmickNumber = gimmick;
  collider = GetNode().Get<Collider>();
  PosSet(nonOverlap);
  GetNode().Show();
}

void CoinHit::PosSet(bool nonOverlap) {
  // Up to 50 coins, even the half grid has a free cell for each, so the redraw below can end: 14
  // coins give a lastColumn of 2, hence 3 columns by 5 rows, 15 cells.
  const int lastColumn = std::clamp(coinEmergenceSet->videoCoin, 10, 50) / CoinEmergenceSet::kRows;
  const int firstColumn = gimmickNumber == ChallengeSelectManager::ForeHole ? 0 : -lastColumn;
  Cell cell = DrawCell(firstColumn, lastColumn);
  while (nonOverlap && !Take(cell, *coinEmergenceSet)) cell = DrawCell(firstColumn, lastColumn);

  Vec3 place = Scatter(cell, lastColumn);
  // A half turn about the table's centre: (0.3, 0.95, 0.5) becomes (-0.3, 0.95, -0.5).
  if (coinEmergenceSet->player1SpaceEmergence && Random::CoinFlip()) place *= Vec3(-1, 1, -1);
  GetNode().SetPosition(place);
}

void CoinHit::Update() {
  if (coinModel) TurnModel();
  collider->SetEnabled(ball->hitIsPlayer1 && !smallMove);
}

void CoinHit::TurnModel() const {
  coinModel->SetLocalEuler(coinModel->LocalEuler() + Vec3(0, rotationSpeed, 0));
  if (!smallMove) return;
  // Stopping at exactly 0 is what lets the test below succeed.
  coinModel->localScale = Vec3(std::max(coinModel->localScale.x - kShrinkPerFrame, 0.f));
  if (coinModel->localScale.x == 0) coinModel->Destroy();
}

void CoinHit::OnTriggerEnter(Collider& other) {
  if (other.Tag() == TableFrame::kBallTag && !smallMove) BallHitAction();
}

void CoinHit::BallHitAction() {
  // Set first, this flag bars a second credit while the node lingers, and keeps Update from
  // enabling the collider again.
  smallMove = true;
  SoundManager::PlaySe(SoundName::Se::SE_CoinGet);
  collider->SetEnabled(false);
  ++coinEmergenceSet->coinGetCount;
  SaveData::CoinCount += 1;
  if (getParticle) getParticle(GetNode());
  GetNode().Destroy(kLingerSeconds);
}

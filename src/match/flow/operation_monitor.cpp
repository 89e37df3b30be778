/*
 * Keeps a little state between the reports of a rally and adds to the SaveData counters when a
 * report settles a question. SpinCheckSet and CrossHit open a shot, and SpinCheck and CrossCheck
 * use it up, so a repeated check counts nothing. ResetAction closes a point, and BattleEnd turns
 * the collected rally lengths into one mean.
 */
#include "match/flow/operation_monitor.h"

#include <numeric>

#include "data/save_data.h"

namespace {
constexpr int kRallyAverageSlots = 10;
}

void OperationMonitor::SpinChenge(Spin spin) {
  // SpinCheck leaves None behind, so a change reported after it is ignored until SpinCheckSet
  // opens the next shot.
  if (spinNumber != Spin::Cut && spinNumber != Spin::None) spinNumber = spin;
}

void OperationMonitor::SpinCheck() {
  switch (std::exchange(spinNumber, Spin::None)) {
    case Spin::Drive: SaveData::SpinDriveCount += 1; break;
    case Spin::CurveLeft: SaveData::SpinCurveLeftCount += 1; break;
    case Spin::CurveRight: SaveData::SpinCurveRightCount += 1; break;
    case Spin::Cut: SaveData::SpinCutCount += 1; break;
    case Spin::None: break;
  }
}

void OperationMonitor::OutCheck(bool noHit) {
  if (noHit) SaveData::OutHitCount += 1;
}

void OperationMonitor::CrossHit(float x) {
  hitPosX = x;
  crossCheck = false;
}

void OperationMonitor::CrossCheck(float boundPosX) {
  // Struck at -0.4 and landing at 0.3, the shot counts; exactly 0 belongs to the positive side.
  if (!crossCheck && (hitPosX < 0) != (boundPosX < 0)) SaveData::CrossHitCount += 1;
  crossCheck = true;
}

void OperationMonitor::ServeAdd() {
  SaveData::ServeCount += 1;
  serviceAceCheck = true;
}

void OperationMonitor::ServeReturnAdd() {
  if (returnAceCheck) SaveData::ServeReturnCount += 1;
}

void OperationMonitor::ServiceAceAdd() const {
  if (serviceAceCheck) SaveData::ServiceAceCount += 1;
}

void OperationMonitor::ReturnAceAdd() const {
  if (returnAceCheck) SaveData::ServeReturnAceCount += 1;
}

void OperationMonitor::ResetAction(bool pointIsPlayer) {
  // A point without a counted hit is left out, so it does not pull the mean down.
  if (rallyCount != 0) rallyAverageList.push_back(std::exchange(rallyCount, 0));
  if (pointIsPlayer) {
    ServiceAceAdd();
    ReturnAceAdd();
  }
  // Must come after the ace checks, which read the flags that this clears.
  NonAce();
}

void OperationMonitor::BattleEnd() {
  if (rallyAverageList.empty()) return;
  const float hits = std::accumulate(rallyAverageList.begin(), rallyAverageList.end(), 0.f);
  const int slot = SaveData::RallyAverageNumber;
  // Rallies of 3, 5 and 10 give 18 / 3 = 6. After slot 9 comes slot 0, whose old mean is then
  // overwritten.
  SaveData::RallyAverageRecord(slot, hits / static_cast<float>(rallyAverageList.size()));
  SaveData::RallyAverageNumber = (slot + 1) % kRallyAverageSlots;
}

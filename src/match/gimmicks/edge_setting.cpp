#include "match/gimmicks/edge_setting.h"

#include "engine/scene/node.h"

void EdgeSetting::Awake() {
  if (!netSizeChange) return;
  netSurporterDefaultPosition = netSurporter->localPosition;
  netSurporterDefaultPosition_1 = netSurporter_1->localPosition;
}

void EdgeSetting::OnEnable() {
  if (edgeChange) EgeSet(rightPos, leftPos);
}

void EdgeSetting::EgeSet(float right, float left) const {
  if (!enemy) return;
  enemy->AimSidePositionRight = right;
  enemy->AimSidePositionLeft = left;
}

void EdgeSetting::EdgeSet(bool rightPost, float distance) const {
  if (rightPost) {
    netSurporter->localPosition.x = netSurporterDefaultPosition.x + distance;
  } else {
    netSurporter_1->localPosition.x = netSurporterDefaultPosition_1.x - distance;
  }
  SpanNet();
  // Each post stands as far out as its own side of the table reaches: the aim widens with the slide, but on neither
  // side past the table that is there. After a change of ends the right post stands on the computer's left.
  float rightOut = netSurporter->localPosition.x - netSurporterDefaultPosition.x;
  float leftOut = netSurporterDefaultPosition_1.x - netSurporter_1->localPosition.x;
  if (netSurporter->Position().x < netSurporter_1->Position().x) std::swap(rightOut, leftOut);
  EgeSet(EnemyAI::kPlainAimSide + std::min(distance, rightOut), EnemyAI::kPlainAimSide + std::min(distance, leftOut));
}

void EdgeSetting::EdgeReset() const {
  EgeSet(EnemyAI::kPlainAimSide, EnemyAI::kPlainAimSide);
  if (!netSizeChange || !netOpacity) return;
  netSurporter->localPosition = netSurporterDefaultPosition;
  netSurporter_1->localPosition = netSurporterDefaultPosition_1;
  SpanNet();
}

void EdgeSetting::SpanNet() const {
  const float right = netSurporter->localPosition.x, left = netSurporter_1->localPosition.x;
  netOpacity->localPosition.x = (right + left) / 2;
  netOpacity->localScale.x = (right - left) / (netSurporterDefaultPosition.x - netSurporterDefaultPosition_1.x);
}

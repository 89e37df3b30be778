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
  EgeSet(EnemyAI::kPlainAimSide + distance, EnemyAI::kPlainAimSide + distance);
  if (rightPost) {
    netSurporter->localPosition.x = netSurporterDefaultPosition.x + distance;
  } else {
    netSurporter_1->localPosition.x = netSurporterDefaultPosition_1.x - distance;
  }
  SpanNet();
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

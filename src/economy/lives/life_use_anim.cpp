/*
 * Moves and scales the icon from the place and size stored on enabling, along a `moveTime` that
 * starts at 0 and ends the flight at 1.
 */
#include "economy/lives/life_use_anim.h"

#include "engine/scene/node.h"

void LifeUseAnim::OnEnable() {
  fromPos = GetNode().localPosition;
  defaultScale = GetNode().localScale;
  moveTime = 0;
}

void LifeUseAnim::Update() {
  Node& icon = GetNode();
  moveTime += Time::Delta() * moveSpeed;
  if (moveTime < 1) {
    icon.localPosition = {Lerp(fromPos.x, toPos.x, animationCurveX(moveTime)), Lerp(fromPos.y, toPos.y, moveTime), 0};
    icon.localScale = Lerp(defaultScale, Vec3(maxScale), scaleCurve(moveTime));
    return;
  }
  // Restored before hiding, since the next OnEnable stores these values as its start.
  icon.localPosition = Vec3(fromPos, 0);
  icon.localScale = defaultScale;
  icon.Hide();
}

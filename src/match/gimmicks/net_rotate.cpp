#include "match/gimmicks/net_rotate.h"

#include "engine/scene/node.h"

void NetRotate::OnEnable() { defaltNetAngle = GetNode().LocalEuler(); }

void NetRotate::OnDisable() {
  addAgngle = 0;
  anglePlus = true;
  GetNode().SetLocalEuler(defaltNetAngle);
}

void NetRotate::Update() {
  // By the sign, not by flipping: frames in which no time passes would flip it again and again.
  if (std::abs(addAgngle) >= maxAngle) anglePlus = addAgngle < 0;
  addAgngle += Time::Delta() * (anglePlus ? moveSpeed : -moveSpeed);
  GetNode().SetLocalEuler(defaltNetAngle + Vec3(0, addAgngle, 0));
}

#include "menus/preview/globe_motion.h"

#include "engine/anim/animator.h"
#include "engine/scene/node.h"

namespace {

/// A straight blend of two rotations, the short way round.
Quat Blend(Quat from, Quat to, float t) {
  return glm::normalize(glm::lerp(from, glm::dot(from, to) < 0 ? -to : to, Clamp01(t)));
}

}  // namespace

void GlobeMotion::CountryCheck(Country country) {
  if (std::exchange(startcountry, country) == country) return;
  toAngle = countryAngles.at(static_cast<std::size_t>(country));
  startAngle = EulerAngles(GetNode().Rotation());
  toRotation = false;  // The old turn's progress would throw the globe along the new one for a frame.
  anim->SetEnabled(false);
  StartRoutine(RotationStartCount());
}

Routine GlobeMotion::RotationStartCount() {
  co_await NextFrame();
  particle->Hide();
  toRotation = true;
  rotationTime = 0;
}

void GlobeMotion::Start() { particle->Hide(); }

void GlobeMotion::Update() {
  if (!toRotation) return;
  rotationTime += Time::Delta() * moveSpeed;
  GetNode().SetRotation(Blend(Euler(startAngle), Euler(toAngle), rotationTime));
  if (rotationTime < 1) return;
  toRotation = false;
  particle->Show();
}

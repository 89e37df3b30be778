#include "match/camera/camera_move.h"

namespace {

constexpr float kZMoveMath = 2;
/// The shot speed from which the glide runs at its full pace.
constexpr float kFastShot = 6;
/// A shot that arrives this near the centre line needs no glide.
constexpr float kCentreBand = 0.3f;
constexpr float kWidestGlide = 2;
constexpr float kSmallestYaw = 5, kLargestYaw = 20;

}  // namespace

void CameraMove::MoveCheck(const Shot& shot, float curveValue, float racketPower) {
  const float depth = movePosZMax + shot.hitPower.z / kZMoveMath;
  const std::optional<float> x = shot.CrossingX(depth);
  if (!x) return;
  ballSpeed = racketPower > 0 ? std::clamp(racketPower / kFastShot, 0.8f, 1.f) : 1;

  const float rise = std::max(isCameraPlayer1 ? defaultPosZ - depth : depth - defaultPosZ, 0.f);
  const bool comesToCentre = rise == 0 && std::abs(*x) <= kCentreBand;
  const bool curvesBack = (curveValue > 0 && *x <= -kCentreBand) || (curveValue < 0 && *x >= kCentreBand);
  if (comesToCentre || curvesBack) return MoveReset();

  const Vec3 target(std::clamp(*x, -kWidestGlide, kWidestGlide), GetNode().Position().y + rise, depth);
  // A camera that rises looks down by as many degrees as it is high.
  const float pitch = rise > 0 ? target.y : 0;
  GlideTo(GetNode().Parent()->ToLocal(target), {pitch, YawFor(Heading(shot.hitPower)), 0});
}

void CameraMove::MoveReset() { GlideTo({}, {}); }

/// The turn that looks back along the shot.
float CameraMove::YawFor(float aimAngle) const {
  const float yaw = isCameraPlayer1 ? SignedAngle(aimAngle + 180) : aimAngle;
  return std::abs(yaw) < kSmallestYaw ? 0 : std::clamp(yaw, -kLargestYaw, kLargestYaw);
}

void CameraMove::GlideTo(Vec3 localPosition, Vec3 angles) {
  startPos = GetNode().localPosition;
  startAngle = GetNode().localRotation;
  cameraPos = localPosition;
  cameraAngle = Euler(angles);
  moveTime = 0;
  moveCheck = true;
}

void CameraMove::Update() {
  if (!moveCheck) return;
  moveTime += Time::Delta() * moveSpeed * ballSpeed;
  const float progress = Clamp01(moveCurve.Evaluate(moveTime));
  if (movePosition) GetNode().localPosition = Lerp(startPos, cameraPos, progress);
  if (moveRotate) GetNode().localRotation = glm::normalize(glm::lerp(startAngle, cameraAngle, progress));
  if (moveTime < 1) return;
  moveCheck = false;
  ballSpeed = 1;
}

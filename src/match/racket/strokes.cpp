/*
 * Works out how the ball leaves the racket, from the contact and the tuning alone; nothing is
 * stored between calls. RallyStroke and ServeStroke pick a formula by addPower.z. For a back
 * swipe, BackSwipePower replaces that power beforehand, which leads to a normal stroke in a rally
 * and to the weak serve otherwise. CutKick stands apart from these and gives the kick at the
 * bounce.
 */
#include "match/racket/strokes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kCutSwipe = 0.15f;
constexpr float kWeakServeSwipe = 0.4f;
constexpr float kHardestServeSwipe = 2.5f;
constexpr float kSideCutAngle = 10;

float Depth(const StrokeContact& contact) { return std::abs(contact.ball.z); }

/// A ball below the table's top needs extra lift, and backspin to keep it from flying long.
bool IsLow(const StrokeContact& contact) { return contact.ball.y <= 0.75f; }
float LowBallBackspin(const StrokeContact& contact) { return IsLow(contact) ? -0.005f : 0; }

/// The sideways speed that sends the ball the way the swipe went.
float SideSpeed(Vec3 addPower, float forwardSpeed) {
  // Swipe::Power makes z at least twice |x|, which rules out a zero z whenever x is not 0. With x
  // 0.9, z 2.7 and a forward speed of 3, the side speed is 1.
  return addPower.x == 0 ? 0 : addPower.x * forwardSpeed / addPower.z;
}

/// The press that balances the racket's power and the lift given to a low ball.
float BasePress(const StrokeContact& contact, const StrokeTuning& tuning) {
  const float below = std::max(tuning.defalsYPosition - contact.ball.y, 0.0f);
  return contact.power / tuning.powerMathf + 2 * below / tuning.smashMathf;
}

float LiftNearTheNet(const StrokeContact& contact, const StrokeTuning& tuning) {
  return (tuning.smashdefalsZPosition - Depth(contact)) / std::clamp(8 - contact.power / 10, 0.1f, 8.0f);
}

Stroke LobStroke(const StrokeContact& contact, const StrokeTuning& tuning) {
  const float depth = Depth(contact);
  // At depth 2.7 and height 1 the lift is 1, so the ball leaves at 3.5 upwards and (2.7 + 1.7) *
  // 0.7 = 3.08 forwards; the racket's power plays no part.
  const float lift = (depth > tuning.defaltZPosition ? std::abs(depth - 1.7f) : 0) + (IsLow(contact) ? 0.5f : 0);
  return {.hitNumber = HitNumber::Lob,
          .velocity = {contact.addPower.x, 2.5f + lift, (depth + tuning.middlePosition) * 0.7f},
          .downForce = 0.0008f,
          .cutForce = LowBallBackspin(contact)};
}

Stroke ShortStroke(const StrokeContact& contact, const StrokeTuning& tuning) {
  const float depth = Depth(contact);
  const float lift = depth > tuning.defaltZPosition ? std::abs(depth - 2) : 0;
  return {.hitNumber = HitNumber::Short,
          .velocity = {0, 2 + lift, (depth + tuning.shortPosition) * 1.5f},
          .downForce = (tuning.defaltZPosition - depth + contact.ball.y - tuning.defalsYPosition) / tuning.smashMathf,
          .cutForce = -0.01f};
}

Stroke NormalStroke(const StrokeContact& contact, const StrokeTuning& tuning) {
  const float depth = Depth(contact);
  const float below = tuning.smashdefalsYPosition - contact.ball.y;
  float lift = depth < tuning.smashdefalsZPosition ? LiftNearTheNet(contact, tuning) : depth - tuning.defaltZPosition;
  // A ball at height 0.8 gains 0.84 of lift, one at 1.2 loses 0.8.
  lift += below * (below > 0 ? 4.2f : 4);
  if (IsLow(contact)) lift += 0.5f / contact.powerRank;

  const float side = contact.scatter + SideSpeed(contact.addPower, tuning.hitPower.z + contact.addPower.z);
  // The swipe's strength affects the side speed but not this.
  const float forward = contact.power + tuning.normalHitPower.z;
  const float overshoot = std::max(forward - (depth + tuning.middlePosition), 0.0f);
  return {.hitNumber = HitNumber::Normal,
          .velocity = {side, tuning.normalHitPower.y + lift, forward},
          .downForce = BasePress(contact, tuning) + overshoot / tuning.middleShotMathf,
          .cutForce = LowBallBackspin(contact)};
}

Stroke SmashStroke(const StrokeContact& contact, const StrokeTuning& tuning) {
  const float depth = Depth(contact);
  const float below = tuning.smashdefalsYPosition - contact.ball.y;
  float lift = depth < tuning.smashdefalsZPosition
                   ? LiftNearTheNet(contact, tuning)
                   : (depth - tuning.smashdefalsZPosition) / std::clamp(1.4f - contact.power / 10, 0.1f, 2.0f);
  lift += below * (below >= 0 ? 2.5f : 6);

  const float swing = tuning.hitPower.z + contact.addPower.z;
  const float side = contact.addPower.x == 0 ? 0 : contact.scatter + SideSpeed(contact.addPower, swing);
  const float forward = contact.power + swing;
  // Unlike in a normal stroke this may be negative and lighten the press: a forward speed of 3.7
  // from depth 3 gives -0.8.
  const float overshoot = forward - (depth + tuning.depthPosition);
  return {.hitNumber = HitNumber::Smash,
          .velocity = {side, tuning.normalHitPower.y + lift, forward},
          .downForce = BasePress(contact, tuning) + overshoot / tuning.depthShotMathf};
}

}  // namespace

Stroke RallyStroke(const StrokeContact& contact, const StrokeTuning& tuning) {
  if (contact.addPower.z > kSmashSwipe) return SmashStroke(contact, tuning);
  if (contact.addPower.z > kGentleSwipe) return NormalStroke(contact, tuning);
  return Depth(contact) > std::abs(tuning.dropShotChengePos) ? LobStroke(contact, tuning)
                                                             : ShortStroke(contact, tuning);
}

Stroke ServeStroke(const StrokeContact& contact, bool tossed, const StrokeTuning& tuning) {
  if (contact.addPower.z <= kWeakServeSwipe) return {.velocity = {contact.addPower.x, -2.5f, 2.5f}};

  const Vec3 addPower{contact.addPower.x, 0, std::min(contact.addPower.z, kHardestServeSwipe)};
  const float forward = tuning.servePower.z + addPower.z;
  Stroke serve{.velocity = {contact.scatter + SideSpeed(addPower, forward), tuning.servePower.y, forward},
               .downForce = addPower.z / tuning.serveAddMathf};
  if (tossed) {
    // The side speed stays as worked out for the faster ball. At strength 2.5 and height 1.35,
    // forward drops from 4.5 to 3.75, and the press is 0.0125 + 0.005 = 0.0175.
    serve.velocity.z /= 1.2f;
    serve.downForce = addPower.z / (2 * tuning.serveTossAddMathf) + (contact.ball.y - tuning.defalsYPosition) / 50;
  }
  return serve;
}

Vec3 BackSwipePower(Vec3 addPower, float ballX) {
  const bool straight = (ballX > 0.5f && addPower.x < 0) || (ballX < 0.5f && addPower.x > 0);
  // Unless straight, drawing back to the left sends the ball right: x -0.6 with z 1.2 gives 0.075.
  // The strength of 0.15 lies between kGentleSwipe and kSmashSwipe.
  return {straight ? 0 : -SideSpeed(addPower, kCutSwipe), 0, kCutSwipe};
}

Vec3 CutKick(float hitAngle, float spin, bool isServe) {
  // The deviation from straight back, which is 180 or -180. A heading of 170 gives -10 and, at
  // spin 1, a kick of -0.12 to the side; -175 gives 5 and a kick of -0.22 along the table, or
  // -0.11 on a serve.
  const float slant = hitAngle == 0 ? 0 : hitAngle - std::copysign(180.0f, hitAngle);
  if (std::abs(slant) >= kSideCutAngle) return {std::copysign(0.1f + spin / 50, slant), 0, 0};
  return {0, 0, (isServe ? 0.5f : 1) * (-0.2f - spin / 50)};
}

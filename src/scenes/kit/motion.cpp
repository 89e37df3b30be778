/*
 * Each motion adds an Animator of its own to the node, running on unscaled time, with a pose
 * function that writes one property. Pulse and PopIn both write the scale, so they should not
 * share a node.
 */
#include "scenes/kit/motion.h"

#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/scene/node.h"

namespace {

/// Calls a function before each picture.
class Follower : public Component {
 public:
  explicit Follower(Action follow) : follow(std::move(follow)) {}
  void LateUpdate() override { follow(); }

 private:
  Action follow;
};

Animator::Clip& AddMotion(Node& node, float seconds, Animator::Pose pose) {
  return node.Add<Animator>(Animator::Clock::Unscaled).State("Motion", seconds, std::move(pose));
}

}  // namespace

Node& Pulse(Node& node, float amount, float seconds) {
  AddMotion(node, seconds, [&node, amount](float t) { node.localScale = Vec3(1 + amount * Swell(t)); }).Loop();
  return node;
}

Node& Bob(Node& node, float height, float seconds) {
  // The resting height is read once, at the call, so a node moved vertically later is pulled back
  // to it.
  AddMotion(node, seconds, [&node, height, rest = node.localPosition.y](float t) {
    node.localPosition.y = rest + height * (Swell(t) - 0.5f);
  }).Loop();
  return node;
}

Node& Spin(Node& node, float secondsPerTurn) {
  AddMotion(node, secondsPerTurn, [&node](float t) { node.SetLocalEuler({0, 0, -360 * t}); }).Loop();
  return node;
}

Node& PopIn(Node& node, float delay) {
  // The wait is part of the state: a delay of 0.2 gives 0.5 seconds in all, and the growth starts
  // at 0.4 of that.
  const float seconds = delay + 0.3f;
  AddMotion(node, seconds, [&node, start = delay / seconds](float t) {
    node.localScale = Vec3(Ease::OutBack(InverseLerp(start, 1, t)));
  });
  return node;
}

void EachFrame(Node& node, Action action) { node.Add<Follower>(std::move(action)); }

#include "scenes/training/drill_targets.h"

#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/ball/ball_base.h"
#include "match/ball/bound_mark.h"
#include "match/ball/table_frame.h"
#include "scenes/kit/theme.h"
#include "scenes/props/drill_props.h"
#include "scenes/training/drill_values.h"
#include "training/drills/training_check.h"
#include "training/training_game_controller.h"

using namespace DrillValues;

namespace {

constexpr float kEntranceTime = 0.3f;
constexpr float kBlockBounce = 0.45f;

/// Lets a prop spring up when it is placed, and makes it ready to shrink away in the state "Leave".
Animator& AddEntrance(Node& prop) {
  auto& animator = prop.Add<Animator>();
  animator.State("Enter", kEntranceTime, [&prop](float t) { prop.localScale = Vec3(Ease::OutBack(t)); });
  animator.State("Leave", kEntranceTime, [&prop](float t) { prop.localScale = Vec3(1 - Ease::InBack(t)); });
  return animator;
}

/// Makes a prop a target whose collider is off until the player shoots, and which flashes when it is hit.
template <class Target>
Target& AddTarget(Node& prop, Vec3 size, Color flash) {
  auto& shape = prop.Add<BoxCollider>(size);
  shape.isTrigger = true;
  shape.SetEnabled(false);
  AddEntrance(*prop.FindNode("Panel"));
  auto& target = prop.Add<Target>();
  target.onHit.Add([&prop, flash] {
    const TrainingCheck& check = *prop.FindAbove<TrainingCheck>();
    AddHitFlash(check.GetNode(), check.trainingGameController->ball->Position(), flash);
  });
  return target;
}

BreakObje& BuildBreakObje(Node& parent) {
  auto& block = AddTarget<BreakObje>(AddBreakBlock(parent), kBreakBlockSize, Theme::kOrange);
  block.levelSize = kBreakSize;
  block.positions.assign(kBreakPositions.begin(), kBreakPositions.end());
  auto& shape = block.GetNode().Get<Collider>();
  shape.center.y = kBreakBlockSize.y / 2;
  shape.bounce = kBlockBounce;
  return block;
}

SnipeingObje& BuildSnipeingObje(Node& parent) {
  auto& zone = AddTarget<SnipeingObje>(AddZone(parent), {1, 0.02f, 1}, Theme::kGold);
  zone.levelSizex = kZoneWidth;
  zone.levelSizez = kZoneDepth;
  return zone;
}

SpinCheckObje& BuildSpinCheckObje(Node& parent) {
  // The holder faces the player, which puts its block behind it; its props are turned back.
  constexpr Vec3 kAboutFace(0, 180, 0);
  Node& node = parent.AddChild("Holder");
  node.SetLocalEuler(kAboutFace);
  Node& shield = AddShield(node);
  shield.SetLocalEuler(kAboutFace);
  shield.localPosition.y = kTableHeight - kHolderHeight;
  auto& shape = node.Add<BoxCollider>(kShieldSize);
  shape.center.y = shield.localPosition.y + kShieldSize.y / 2;
  shape.bounce = kBlockBounce;

  auto& block = AddTarget<SpinBreakObje>(AddSpinBlock(node), Vec3(1), Theme::kPink);
  block.GetNode().SetLocalEuler(kAboutFace);
  block.levelSize = kSpinBlockSize;
  block.onHit.Add([&animator = AddEntrance(shield)] { animator.Play("Leave"); });

  auto& holder = node.Add<SpinCheckObje>();
  holder.breakObje = block;
  holder.breakObjDistance = kSpinBlockDistance;
  holder.positions = kHolderPositions;
  return holder;
}

/// Lets the landing mark set off a zone, so that a ball whose mark touches the line is in.
void ArmBoundMark(Node& mark) {
  constexpr float kRadius = 0.04f;
  mark.tag = TableFrame::kBoundMarkTag;
  mark.Add<SphereCollider>(kRadius).isTrigger = true;
  auto& body = mark.Add<RigidBody>();
  body.useGravity = false;
  body.isKinematic = true;
}

}  // namespace

void EquipDrill(TrainingCheck& check) {
  using enum TrainingGameController::TrainingMenu;
  const TrainingGameController& controller = *check.trainingGameController;
  check.breakObjePre = BuildBreakObje;
  check.snipeingObje = BuildSnipeingObje;
  check.spinCheckObje = BuildSpinCheckObje;
  if (controller.menu == Snipeing) ArmBoundMark(controller.ball->boundMark->GetNode());
  if (controller.menu == Rally) check.GetNode().Add<RallyCheck>(check);
}

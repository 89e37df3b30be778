/*
 * Puts together the hall, camera, rackets and ball of a match and links them to one another. Later
 * steps read what earlier ones stored: the player's racket takes its side from the camera, the
 * enemy takes the camera from the player, and the ball's serve markers need the start positions of
 * both rackets. Equipping them out of order would leave links empty or markers at the wrong
 * height.
 */
#include "scenes/match/court.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/trail_renderer.h"
#include "match/ball/ball_interval_move.h"
#include "match/ball/ball_shadow.h"
#include "match/ball/bound_mark.h"
#include "match/ball/table_frame.h"
#include "match/flow/game_controller_base.h"
#include "scenes/match/court_values.h"
#include "scenes/match/racket_swings.h"
#include "scenes/props/arena.h"
#include "scenes/props/ball_model.h"
#include "scenes/props/table.h"

namespace {

using namespace CourtValues;

/// Player 1's position, or the same one at player 2's end.
Vec3 AtEnd(Vec3 position, bool isPlayer1) { return isPlayer1 ? position : position * Vec3(1, 1, -1); }

void AddTouchSurface(Node& root) {
  constexpr Vec3 kSize(400, 0.001f, 400);  // Out to the horizon, where a hard swipe ends.
  Node& surface = root.AddChild("TouchSurface");
  surface.layer = kTouchLayer;
  surface.localPosition.y = kTouchHeight;
  // A trigger, so that the ball passes through it; it is there for the finger's ray to hit.
  surface.Add<BoxCollider>(kSize).isTrigger = true;
}

/// Links the racket and gives it a model holder. Returns the node that swings it.
Node& EquipRacket(RacketBase& racket, Vec3 start, const CourtLinks& links) {
  // Reads `isPlayer` for the lean and the scale, so that flag must be right before the call: the
  // player's racket leans by 30 degrees at scale 1.2, the enemy's stands straight at 1.65.
  racket.gameControllerBase = links.controller;
  racket.operationMonitor = links.monitor;
  racket.startRacketPosition = racket.GetNode().localPosition = start;
  Node& swing = racket.GetNode().AddChild("Swing");
  // The stance is a node of its own below the swing, so the swing animation can turn its node
  // without wiping out the lean.
  Node& stance = swing.AddChild("Stance");
  stance.SetLocalEuler({racket.isPlayer ? kPlayerRacketLean : 0, 0, 0});
  racket.RacketModel = stance.AddChild("RacketModel");
  racket.RacketModel->localScale = Vec3(racket.isPlayer ? kPlayerRacketScale : kEnemyRacketScale);
  AddHitSparks(racket);
  return swing;
}

// The marker is a child of the racket and moves along with it. With the racket at its start height
// of 0.95, the offset of 0.05 puts the marker at the serve height of 1. It needs
// `startRacketPosition` to be set.
Node& AddServeMarker(RacketBase& racket) {
  Node& marker = racket.GetNode().AddChild("ServePosition");
  marker.localPosition.y = kServeHeight - racket.startRacketPosition.y;
  return marker;
}

// The glide sits on the model's node and not on the ball's own, so it can move the picture without
// shifting the rigid body.
BallIntervalMove& AddServeGlide(MeshRenderer& model, GameControllerBase& controller) {
  auto& glide = model.GetNode().Add<BallIntervalMove>();
  glide.gameController = controller;
  glide.ballMaterial = model;
  glide.moveStartPos = {0, 0.35f, 0};
  glide.moveCurve = {{0, 0}, {1, 1, Ease::OutCubic}};
  return glide;
}

void AddShadow(Node& root, BallBase& ball) {
  auto& shadow = AddBallShadow(root).GetNode().Add<BallShadow>();
  shadow.ball = ball;
  shadow.startSize = 1.2f;
  shadow.sidePosition = kTableTop.width / 2;
  shadow.lengthPosition = kTableTop.height / 2;
  // Beyond the table it stays as a faint hint of the ball's depth.
  shadow.outColor = Color::Grey(1, 0.35f);
}

}  // namespace

Node& AddHall(Node& root) {
  AddArena(root);
  AddTouchSurface(root);
  return root.AddChild("Stage");
}

// Place, glide and pitch each get their own node, so the glide can move without touching the tilt
// of the view. Player 2's end mirrors the depths: the base stands at z = 3.1 instead of -3.1, and
// the glide's limit is 1.8 instead of -1.8.
CameraMove& AddMatchCamera(Node& root, bool isPlayer1) {
  Node& base = root.AddChild("CameraBase");
  base.localPosition = AtEnd(kCameraBase, isPlayer1);
  base.SetLocalEuler({0, isPlayer1 ? 0 : 180, 0});

  auto& glide = base.AddChild("CameraMove").Add<CameraMove>();
  glide.isCameraPlayer1 = isPlayer1;
  glide.defaultPosZ = base.localPosition.z;
  glide.movePosZMax = isPlayer1 ? kCameraGlideDepth : -kCameraGlideDepth;
  glide.moveSpeed = kCameraGlidesPerSecond;
  glide.moveCurve = {{0, 0}, {1, 1, Ease::InOut}};

  Node& eye = glide.GetNode().AddChild("MainCamera");
  eye.SetLocalEuler({kCameraPitch, 0, 0});
  glide.mainCamera = eye.Add<Camera>(kCameraFieldOfView);
  return glide;
}

void EquipPlayerRacket(PlayerRacket& racket, CameraMove& camera, const CourtLinks& links) {
  racket.isPlayer1 = camera.isCameraPlayer1;
  racket.GetNode().SetLocalEuler({0, racket.isPlayer1 ? 0 : 180, 0});
  racket.mainCamea = camera;
  // A mask with the single bit of the touch layer, 1 << 8 = 256, so colliders on other layers do
  // not count.
  racket.layerMask = 1u << kTouchLayer;
  racket.tuning = kStrokes;
  AnimatePlayerSwing(racket, EquipRacket(racket, AtEnd(kPlayerStart, racket.isPlayer1), links));
}

void EquipEnemyRacket(EnemyRacket& racket, PlayerRacket& player, const CourtLinks& links) {
  // Must come before EquipRacket, which picks the lean and the scale by this flag.
  racket.isPlayer = false;
  racket.tuning = kEnemyShots;
  racket.aI = racket.GetNode().Add<EnemyAI>();
  // Along z the box runs from 0.175 in front of the racket to 0.475 behind it, as the enemy stands
  // at positive z and looks towards the player. Being a trigger, it notices the ball without
  // deflecting it.
  auto& reach = racket.GetNode().Add<BoxCollider>(kEnemyReach);
  reach.center = kEnemyReachCentre;
  reach.isTrigger = true;
  racket.player = player;
  racket.mainCamera = player.mainCamea;
  player.enemy = racket;
  racket.racketAnimation = AnimateEnemySwings(racket, EquipRacket(racket, kEnemyStart, links));
}

void EquipBall(BallBase& ball, RacketBase& near, RacketBase& far, const CourtLinks& links) {
  Node& node = ball.GetNode();
  node.tag = TableFrame::kBallTag;
  node.localPosition = {0, kServeHeight, -TableFrame::kServeDepth};
  node.Add<SphereCollider>(kBallRadius);
  ball.myRD = node.Add<RigidBody>(kBallMass);
  // Without gravity the ball stays at the serve height until the rules let it go.
  ball.myRD->useGravity = false;

  ball.trail = AddBallTrail(node);
  ball.trail->SetEnabled(false);
  ball.normalTrail = BallTrails::Normal();
  ball.cutTrail = BallTrails::Cut();
  ball.smashTrail = BallTrails::Smash();
  MeshRenderer& model = AddBallModel(node);
  ball.bollModel = model.GetNode();
  ball.intervalMove = AddServeGlide(model, links.controller);
  // The landing mark and the shadow become siblings of the ball, since as its children they would
  // fly along with it. The ball's node therefore needs a parent.
  ball.boundMark = AddLandingMark(*node.Parent()).GetNode().Add<BoundMark>();
  AddShadow(*node.Parent(), ball);

  ball.gameControllerBase = links.controller;
  ball.judge = links.judge;
  ball.operationMonitor = links.monitor;
  // `near` is taken as player 1's racket and `far` as player 2's, so swapping the arguments would
  // swap the serve positions.
  ball.player1ServePosition = AddServeMarker(near);
  ball.player2ServePosition = AddServeMarker(far);
  near.ball = far.ball = ball;
}

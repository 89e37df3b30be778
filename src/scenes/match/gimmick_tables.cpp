#include "scenes/match/gimmick_tables.h"

#include "engine/anim/animator.h"
#include "engine/anim/ease.h"
#include "engine/render/mesh_renderer.h"
#include "match/ball/ball_base.h"
#include "match/flow/game_controller_base.h"
#include "match/gimmicks/edge_setting.h"
#include "match/gimmicks/fall_out.h"
#include "match/gimmicks/hole_clearance.h"
#include "match/gimmicks/move_table.h"
#include "match/gimmicks/net_rotate.h"
#include "match/gimmicks/obstacle.h"
#include "match/gimmicks/slide_table.h"
#include "match/gimmicks/slope_gimmick.h"
#include "match/opponent/enemy_racket.h"
#include "scenes/props/holed_tables.h"
#include "scenes/props/table.h"
#include "scenes/props/trick_tables.h"
#include "shell/sound/sound_manager.h"

namespace {

// These decide how each table plays: run scripts/balance after changing any.
/// The computer keeps its returns off the player's missing corner, which begins 0.4 right of the centre line: they come
/// down left of this lane's edge, and it aims no further right than the window's.
constexpr float kForeHoleLane = 0.35f, kForeHoleAimRight = 0.3f;
/// The computer keeps its returns to the flat lane between the banks, with room for their curve. In a stage the view
/// over this table stays still, and where the player meets the ball it shows little more than the table's width: a
/// return sent along a bank drifts off the screen before the racket can be put under it. The banks are the player's
/// to aim at.
constexpr float kSlopeAim = 0.2f;
constexpr float kSlideStep = 0.03f;
constexpr float kNetDegreesPerSecond = 14;
constexpr float kRollSeconds = 9;  ///< There and back.

Ref<EnemyAI> AiOf(const GimmickLinks& links) { return links.enemy ? links.enemy->aI : Ref<EnemyAI>(); }

/// Keeps the computer's aim between x = -left and x = right.
Node& NarrowAim(Node& table, const GimmickLinks& links, float left, float right) {
  auto& edges = table.Add<EdgeSetting>();
  edges.enemy = AiOf(links);
  edges.edgeChange = true;
  edges.leftPos = left;
  edges.rightPos = right;
  return table;
}

template <std::derived_from<ReactiveSurface> Surface>
Surface& AddSurface(Node& slab, const GimmickLinks& links) {
  auto& surface = slab.Add<Surface>();
  surface.gameControllerBase = links.controller;
  surface.ball = links.ball;
  return surface;
}

/// Adds a point at that depth of the table, which steers the computer's aim.
template <class Guide>
void AddAimGuide(Node& parent, float z, const GimmickLinks& links) {
  Node& point = parent.AddChild("AimGuide");
  point.localPosition.z = z;
  point.Add<Guide>().enemy = AiOf(links);
}

/// The computer aims as wide as on a plain table: its returns come down beyond the holes, which lie by the net. A
/// window narrow enough to keep them off holes further back would leave them easy to reach.
Node& BuildHole(Node& parent, const GimmickLinks&) { return AddHoleTable(parent); }

Node& BuildSlide(Node& parent, const GimmickLinks& links) {
  const SplitTable table = AddSplitTable(parent);
  auto& edges = table.root.Add<EdgeSetting>();
  edges.enemy = AiOf(links);
  edges.netSizeChange = true;
  edges.netOpacity = table.net.body;
  edges.netSurporter = table.net.rightPost;
  edges.netSurporter_1 = table.net.leftPost;

  // The guides update first, so that a sliding half has the last word on the aim.
  for (const float end : {-1.f, 1.f}) AddAimGuide<SlideGimmick>(table.root, end * kTableTop.height / 4, links);
  for (const bool isRight : {false, true}) {
    auto& half = AddSurface<SlideTable>(isRight ? table.right : table.left, links);
    half.moveRight = isRight;
    half.slideVolume = isRight ? kSlideStep : -kSlideStep;
    half.edgeSet = edges;
  }
  return table.root;
}

Node& BuildForeHole(Node& parent, const GimmickLinks& links) {
  Node& table = AddForeHoleTable(parent);
  auto& clearance = table.Add<HoleClearance>();
  clearance.enemy = AiOf(links);
  clearance.ball = links.ball;
  clearance.left = EnemyAI::kPlainAimSide;
  clearance.right = kForeHoleAimRight;
  clearance.lane = kForeHoleLane;
  return table;
}

Node& BuildSlope(Node& parent, const GimmickLinks& links) {
  const BankedTable table = AddBankedTable(parent);
  for (Node* bank : table.banks) bank->Add<SlopeGimmick>().enemy = links.enemy;
  return NarrowAim(table.root, links, kSlopeAim, kSlopeAim);
}

void FlashWhenHit(Node& obstacle) {
  Color& tint = obstacle.Get<MeshRenderer>().material.color;
  auto& animator = obstacle.Add<Animator>();
  animator.State("Rest");
  animator.State("Flash", 0.4f, [&tint](float t) { tint = Color::Grey(Eased(2.5f, 1.f, t, Ease::Out)); });
  obstacle.Add<Obstacle>().onHit.Add([&animator] { animator.Play("Flash"); });
}

Node& BuildHit(Node& parent, const GimmickLinks& links) {
  const PinballTable table = AddPinballTable(parent);
  links.ball.swingingNet = table.net;
  auto& swing = table.net.Add<NetRotate>();
  swing.maxAngle = PinballTable::kSwing;
  swing.moveSpeed = kNetDegreesPerSecond;
  for (Node* obstacle : table.obstacles) FlashWhenHit(*obstacle);
  return table.root;
}

Node& BuildMove(Node& parent, const GimmickLinks& links) {
  const RollingTable table = AddRollingTable(parent);
  const auto roll = [table](float t) { table.RollTo(RollingTable::kTravel * std::sin(2 * kPi * t)); };
  table.root.Add<Animator>().State("Roll", kRollSeconds, roll).Loop();
  constexpr float kBehindMiddle = 0.3f;
  AddAimGuide<MoveTable>(table.near, -kBehindMiddle, links);
  AddAimGuide<MoveTable>(table.far, kBehindMiddle, links);
  return table.root;
}

/// The tile lights up as it comes loose, and grows back into its place.
void AnimateTile(FallOutGimmick& tile) {
  Node& node = tile.GetNode();
  Color& tint = node.Get<MeshRenderer>().material.color;
  auto& animator = node.Add<Animator>();
  animator.State("Rest");
  animator.State("Fall", 0.6f, [&tint](float t) { tint = Color::Grey(Eased(2.2f, 0.4f, t, Ease::Out)); });
  animator.State("Return", 0.35f, [&node, &tint, rest = tint](float t) {
    node.localScale = Vec3(Eased(0.2f, 1.f, t, Ease::OutCubic));
    tint = Lerp(Color::Grey(1.8f), rest, t);
  });
  tile.onFall.Add([&animator] {
    animator.Play("Fall");
    SoundManager::PlaySe(SoundName::Se::SE_Break);
  });
  tile.onReturn.Add([&animator] { animator.Play("Return"); });
}

Node& BuildFallOut(Node& parent, const GimmickLinks& links) {
  const TiledTable table = AddTiledTable(parent);
  auto& manager = table.root.Add<FallOutManager>();
  manager.ball = links.ball;
  manager.enemy = AiOf(links);
  for (Node* tile : table.tiles) AnimateTile(AddSurface<FallOutGimmick>(*tile, links));
  return table.root;
}

}  // namespace

GimickManager& AddGimmickTables(Node& stage, const GimmickLinks& links, int plainLook) {
  const WakeLater whole;
  Node& tables = stage.AddChild("Tables");
  auto& manager = tables.Add<GimickManager>();

  const Table plain = AddTable(tables);
  plain.board.material.texture = TableTextures().at(plainLook);
  manager.gimick.emplace_back(plain.root);
  for (const auto build : {BuildHole, BuildSlide, BuildForeHole, BuildSlope, BuildHit, BuildMove, BuildFallOut}) {
    Node& table = build(tables, links);
    table.Hide();
    manager.gimick.emplace_back(table);
  }
  return manager;
}

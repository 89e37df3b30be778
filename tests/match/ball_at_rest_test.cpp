#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/ball/table_frame.h"
#include "match/ball/table_surface.h"
#include "match/gimmicks/fall_out.h"
#include "match/gimmicks/slide_table.h"
#include "menus/challenge/challenge_select_manager.h"
#include "scenes/props/net.h"
#include "support/practice_court.h"

namespace {

using enum ChallengeSelectManager::GimmickType;

constexpr Vec3 kGoodServe(0, -2.5f, 2.5f);
/// The computer's return, struck where the serve has bounced.
constexpr Vec3 kReturn(0, 1, -2);
constexpr float kFace = kNetThickness / 2 + CourtValues::kBallRadius;
/// Seconds from the moment that a ball is put down: its fall, and a second at rest.
constexpr float kEndsWithin = 3;

/// Notes what the ball begins to touch, and where, in order.
class TouchLog : public Component {
 public:
  struct Touch {
    std::string tag;
    Vec3 at;
  };
  std::vector<Touch> touches;

  void OnCollisionEnter(Collider& other) override { touches.push_back({other.Tag(), GetNode().Position()}); }
};

/// Whether a rally ended in time, with which call, and whose point it was.
struct Ending {
  bool ended;
  std::string call;
  bool hittersPoint;
};

/// A table at which nobody plays: the player's serve lands and the computer's return is put down where the test says.
struct RestCourt : PracticeCourt {
  TouchLog& log = ball.GetNode().Add<TouchLog>();

  RestCourt() {
    court.enemy.GetNode().Hide();
    court.player.GetNode().Hide();
  }

  /// Puts up that table in place of the one that stands.
  void Use(int table) {
    court.stage.DestroyChildren();
    AddGimmickTables(court.stage, {umpire, ball, court.enemy}).GimmickActive(table);
    // The slide table's halves stay where the test puts them.
    for (SlideTable* half : court.stage.FindAllBelow<SlideTable>()) half->SetEnabled(false);
    RunFrames(1);
  }

  /// The computer has returned the serve, and the ball is at `place` moving at `speed`.
  /// Before it is put down, `meanwhile` may change the table.
  Ending AfterAReturn(Vec3 place, Vec3 speed, const std::function<void()>& meanwhile = {}) {
    NewRally(true);
    ball.Hit(kGoodServe);
    EXPECT_TRUE(RunUntil([&] { return umpire.landings == 1; }));
    EXPECT_TRUE(ball.Hit(kReturn));
    if (meanwhile) meanwhile();
    ball.GetNode().SetPosition(place);
    ball.myRD->SetVelocity(speed);
    log.touches.clear();
    const bool ended = RunUntil([&] { return ball.rallyEnd; }, kEndsWithin);
    return {ended, ended ? Call() : "", umpire.landings == 2};
  }

  /// Beyond the net from the computer, wherever a swinging net stands.
  bool OnPlayersSide(Vec3 place) const {
    if (!ball.swingingNet) return place.z < 0;
    return glm::dot(place, ball.swingingNet->Rotation() * Vec3(0, 0, 1)) < 0;
  }

  /// What the rules call a rally in which the computer's return ends after touching what the log holds. A landing on
  /// the player's half, on the top of the table (which alone takes a bounce, with the ball's centre above it), gives
  /// the computer the point; a touch of the net and then another bounce make it a net call. Without a landing it is the
  /// player's point: a net call if the net came before any bounce, otherwise two bounces after a bounce on the
  /// computer's own half, or out for a ball that fell or stopped off the top.
  Ending Expected() const {
    using Touch = TouchLog::Touch;
    const auto& touches = log.touches;
    const auto isTop = [](const Touch& touch) {
      return touch.tag == TableFrame::kTableTag && touch.at.y >= kTableHeight;
    };
    const auto bounce = std::ranges::find_if(touches, isTop);
    const auto netAmong = [](auto from, auto to) {
      return std::any_of(from, to, [](const Touch& touch) { return touch.tag == TableFrame::kNetTag; });
    };
    if (bounce != touches.end() && OnPlayersSide(bounce->at)) {
      const auto net = std::ranges::find(bounce, touches.end(), TableFrame::kNetTag, &Touch::tag);
      return {true, std::any_of(net, touches.end(), isTop) ? "net" : "two bounces", true};
    }
    if (netAmong(touches.begin(), bounce)) return {true, "net", false};
    return {true, bounce != touches.end() ? "two bounces" : "out", false};
  }
};

void ExpectSame(const Ending& got, const Ending& expected, const std::string& what) {
  EXPECT_TRUE(got.ended) << what << ": the rally hangs";
  if (!got.ended) return;
  EXPECT_EQ(got.call, expected.call) << what;
  EXPECT_EQ(got.hittersPoint, expected.hittersPoint) << what;
}

TEST(BallAtRest, ABallDroppedBesideTheNetsFaceOrOntoItsTopEndsTheRallyWithTheRulesCall) {
  RestCourt court;
  for (const int table : {0, static_cast<int>(Slide)}) {
    court.Use(table);
    const float x = table == Slide ? 0 : 0.3f;  // The slide table's seam.
    for (const float side : {1.f, -1.f}) {
      for (const float gap : {0.f, 0.002f, 0.005f, 0.01f, 0.02f}) {
        for (const float drift : {0.f, 0.03f, 0.2f}) {  // Leaning on the net, or bouncing off it.
          for (const float height : {0.005f, 0.07f, 0.14f}) {
            const Vec3 place(x, kTableHeight + CourtValues::kBallRadius + height, side * (kFace + gap));
            const Ending got = court.AfterAReturn(place, {0, 0, -side * drift});
            ExpectSame(got, court.Expected(),
                       fmt::format("table {}, {} side, gap {}, drift {}, height {}", table,
                                   side > 0 ? "hitter's" : "receiver's", gap, drift, height));
          }
        }
      }
    }
    // On the net's top it stays, or rolls off to one side.
    for (const float z : {0.f, 0.003f, -0.003f, 0.012f, -0.012f}) {
      const Vec3 place(x, kTableHeight + kNetHeight + CourtValues::kBallRadius + 0.01f, z);
      const Ending got = court.AfterAReturn(place, {});
      ExpectSame(got, court.Expected(), fmt::format("table {}, on the top at {}", table, z));
    }
  }
}

/// A place where a ball may be caught: a point on an edge of a surface at that height over the table's top, and the
/// way from the surface over the edge.
struct Lip {
  const char* what;
  int table;
  Vec2 edge, over;
  float height = 0;
};

TEST(BallAtRest, ABallCaughtInEachTablesOddPlacesEndsTheRally) {
  const float r = CourtValues::kBallRadius;
  const Vec2 toHole = glm::normalize(Vec2(1, -1));
  const Lip lips[] = {
      {"the lip of a hole, on a rim", Hole, Vec2(0.45f, -0.3f) - 0.15f * toHole, toHole},
      {"the near lip of the middle hole", Hole, {0, -0.32f}, {0, -1}},
      {"the fore-hole's long wall", ForeHole, {0.4f, -0.9f}, {1, 0}},
      {"the fore-hole's wall by the net", ForeHole, {0.6f, -0.4f}, {0, -1}},
      {"the fore-hole's inner corner", ForeHole, {0.4f, -0.4f}, glm::normalize(Vec2(1, -1))},
      {"a gap between slid halves narrower than the ball", Slide, {0, -1}, {1, 0}},
      {"the far edge of that gap", Slide, {0.03f, -1}, {-1, 0}},
      {"the crease of a bank", Slope, {0.4225f, -0.9f}, {1, 0}},
      {"a dome's foot", Hit, Vec2(0.4f, -0.3f) + (0.085f + r) * glm::normalize(Vec2(-1, -1)),
       glm::normalize(Vec2(1, 1))},
      {"the gap of a fallen tile, beside", FallOut, {0.1525f, -0.17f}, {-1, 0}},
      {"the gap of a fallen tile, behind", FallOut, {0, -0.3425f}, {0, 1}},
      {"the rolling halves' gap under the net", Move, {0.2f, -kNetThickness / 2 - r}, {0, 1}},
      {"a cushion's top", Hit, {0.7825f, -0.945f}, {1, 0}, 0.15f},
      {"the top of a swinging net", Hit, {0.2f, 0}, {0, -1}, kNetHeight},
  };
  RestCourt court;
  for (const auto& [what, table, edge, over, height] : lips) {
    court.Use(table);
    // The right half has slid a step, which leaves a gap narrower than the ball.
    for (SlideTable* half : court.court.stage.FindAllBelow<SlideTable>()) {
      if (half->slideVolume > 0) half->GetNode().localPosition.x += half->slideVolume;
    }
    // The middle tiles by the net fall before each drop: a tile comes back after each rally.
    const auto dropTiles = [&] {
      for (FallOutGimmick* tile : court.court.stage.FindAllBelow<FallOutGimmick>()) {
        const Vec3 at = tile->GetNode().Position();
        const bool byTheNet = std::abs(at.x) < 0.01f && std::abs(std::abs(at.z) - kTableTop.height / 16) < 0.01f;
        if (byTheNet && tile->GetNode().Get<Collider>().IsEnabled()) tile->Fall();
      }
      if (table == Slide || table == FallOut) {
        const Vec2 inGap = table == Slide ? Vec2(0.015f, -1) : Vec2(0, -0.17f);
        EXPECT_FALSE(TableHeightAt({inGap.x, 0, inGap.y}).has_value()) << what << ": no gap";
      }
    };
    for (const float side : {1.f, -1.f}) {
      // The computer's half is the player's turned about the middle, but for the slide table's halves.
      const Vec2 mirror = side > 0 ? Vec2(1) : Vec2(table == Slide ? 1 : -1, -1);
      for (const float depth : {-0.015f, -0.005f, 0.f, 0.005f, 0.015f}) {
        for (const float drift : {0.f, 0.05f}) {
          const Vec2 spot = mirror * (edge + depth * over), speed = mirror * drift * over;
          const Ending got = court.AfterAReturn({spot.x, kTableHeight + height + r + 0.008f, spot.y},
                                                {speed.x, 0, speed.y}, dropTiles);
          const std::string where =
              fmt::format("{}, {} side, {} over, drift {}", what, side > 0 ? "receiver's" : "hitter's", depth, drift);
          ExpectSame(got, court.Expected(), where);
        }
      }
    }
  }
}

TEST(BallAtRest, NetCordsEdgeBallsAndRollingBallsInARallyAreCalledByTheRules) {
  const float r = CourtValues::kBallRadius, tape = kTableHeight + kNetHeight + r;
  const struct {
    const char* what;
    Vec3 place, speed;
    const char* call;
    bool hittersPoint;
  } cases[] = {
      {"over the cord", {0.2f, 0.98f, 0.3f}, {0, -0.085f, -3}, "two bounces", true},
      {"back off the cord", {0.2f, tape + 0.01f, 0.1f}, {0, -0.1f, -1}, "net", false},
      {"into the net's face", {0.2f, 0.9f, 0.3f}, {0, 0, -3}, "net", false},
      {"on the end's edge", {0, 1, 0.3f}, {0, 1.036f, -3}, "two bounces", true},
      {"on the side's edge", {0.3f, 1, 0.3f}, {1.254f, 0.37f, -3}, "two bounces", true},
      {"past the end, onto its side", {0, 1, 0.3f}, {0, 1.15f, -3.05f}, "out", false},
      {"rolling on the receiver's half", {0, kTableHeight + r + 0.003f, -0.3f}, {0, 0, -0.5f}, "two bounces", true},
      {"rolling on its own half", {0, kTableHeight + r + 0.003f, 0.6f}, {0, 0, -0.5f}, "two bounces", false},
      {"rolling into the net", {0, kTableHeight + r + 0.003f, -0.3f}, {0, 0, 0.5f}, "two bounces", true},
  };
  RestCourt court;
  for (const auto& [what, place, speed, call, hittersPoint] : cases) {
    const Ending got = court.AfterAReturn(place, speed);
    ExpectSame(got, {true, call, hittersPoint}, what);
    ExpectSame(got, court.Expected(), std::string(what) + ", as the touches go");
  }
}

}  // namespace

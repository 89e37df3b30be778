#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/ball/table_frame.h"
#include "menus/challenge/challenge_select_manager.h"
#include "scenes/props/net.h"
#include "support/practice_court.h"

namespace {

using enum ChallengeSelectManager::GimmickType;

constexpr Vec3 kGoodServe(0, -2.5f, 2.5f);
/// The computer's return, struck where the serve has bounced.
constexpr Vec3 kReturn(0, 1, -2);
constexpr float kFace = kNetThickness / 2 + CourtValues::kBallRadius;

/// Notes what the ball begins to touch, in order.
class TouchLog : public Component {
 public:
  std::vector<std::string> tags;

  void OnCollisionEnter(Collider& other) override { tags.push_back(other.Tag()); }

  /// Whether the first touch of `first` came before any touch of `then`, which may never come.
  bool Before(std::string_view first, std::string_view then) const {
    const auto a = std::ranges::find(tags, first), b = std::ranges::find(tags, then);
    return a != tags.end() && a < b;
  }
};

/// How a rally ended: within how long, with which call, and whose point it was.
struct Ending {
  bool ended;
  std::string call;
  bool hittersPoint;
};

/// A table at which nobody plays: the player's serve lands and the computer's return is put down where the test says.
struct RestCourt : PracticeCourt {
  TouchLog& log = ball.GetNode().Add<TouchLog>();

  explicit RestCourt(int gimmick = 0) : PracticeCourt(0, gimmick) {
    court.enemy.GetNode().Hide();
    court.player.GetNode().Hide();
  }

  /// The computer has returned the serve, and the ball is at `place` moving at `speed`.
  Ending AfterAReturn(Vec3 place, Vec3 speed, float withinSeconds = 3) {
    NewRally(true);
    ball.Hit(kGoodServe);
    EXPECT_TRUE(RunUntil([&] { return umpire.landings == 1; }));
    EXPECT_TRUE(ball.Hit(kReturn));
    ball.GetNode().SetPosition(place);
    ball.myRD->SetVelocity(speed);
    log.tags.clear();
    const bool ended = RunUntil([&] { return ball.rallyEnd; }, withinSeconds);
    return {ended, ended ? Call() : "", umpire.landings == 2};
  }

  /// What the rules call a rally in which the computer's return ends at rest, or on a bounce, after touching what the
  /// log holds. On its own half it is the player's point, and a net call if the net came first; on the player's half
  /// the landing gives the computer the point, and a touch of the net after it makes the next bounce a net call.
  Ending Expected() const {
    using TableFrame::kNetTag, TableFrame::kTableTag;
    const bool landsOverTheNet = ball.Position().z < 0 && std::ranges::count(log.tags, kTableTag) > 0;
    if (!landsOverTheNet) {
      const bool net = log.Before(kNetTag, kTableTag) || std::ranges::count(log.tags, kTableTag) == 0;
      return {true, net ? "net" : "two bounces", false};
    }
    const auto landing = std::ranges::find(log.tags, kTableTag);
    const bool net = std::find(landing, log.tags.end(), kNetTag) != log.tags.end();
    return {true, net ? "net" : "two bounces", true};
  }
};

void ExpectSame(const Ending& got, const Ending& expected, const std::string& what) {
  EXPECT_TRUE(got.ended) << what << ": the rally hangs";
  if (!got.ended) return;
  EXPECT_EQ(got.call, expected.call) << what;
  EXPECT_EQ(got.hittersPoint, expected.hittersPoint) << what;
}

TEST(BallAtRest, ABallDroppedBesideTheNetsFaceOrOntoItsTopEndsTheRallyWithTheRulesCall) {
  for (const int table : {0, static_cast<int>(Slide)}) {
    RestCourt court(table);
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

}  // namespace

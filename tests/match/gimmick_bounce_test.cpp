/*
 * Plays single shots at the gimmick tables and checks whether they land, how they are called, and
 * how the table, the net and the computer's aim change. TrickCourt serves, moves the ball in
 * mid-flight to the place under test and waits for a landing or the rally's end. A test may then
 * Hover the ball to watch a table part move while the rally stays open, and the next LandsFrom
 * switches the ball's rules on again. Setting rallyEnd by hand sends moved parts home. The far
 * half, where shots land, has positive z, and the computer aims at negative z.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/ball/table_surface.h"
#include "match/gimmicks/fall_out.h"
#include "match/gimmicks/net_rotate.h"
#include "match/gimmicks/slide_table.h"
#include "menus/challenge/challenge_select_manager.h"
#include "support/practice_court.h"

namespace {

using enum ChallengeSelectManager::GimmickType;

constexpr Vec3 kGoodServe(0, -2.5f, 2.5f);

// A hole, a gap or a place beyond the edge has no height, so this tells whether there is a surface
// at that spot now.
bool IsTable(float x, float z) { return TableHeightAt({x, 0, z}).has_value(); }

/// A gimmick table at which nobody returns the ball. Ends have been changed, which must make no difference.
struct TrickCourt : PracticeCourt {
  explicit TrickCourt(int gimmickNumber) : PracticeCourt(0, gimmickNumber) {
    court.enemy.GetNode().Hide();
    court.player.GetNode().Hide();
    // Turned half round, the parts' own x axes run against the world's. Tests therefore compare
    // world positions, and offsets along a part must be turned by its rotation first.
    court.stage.SetLocalEuler({0, 180, 0});
  }

  /// Starts a rally with a shot that has crossed the net and comes straight down at (x, z), and waits for its bounce.
  bool LandsAt(float x, float z) { return LandsFrom({x, 1.1f, z}, {0, -2, 0}); }

  /// The same for a shot that flies from that place at that speed.
  bool LandsFrom(Vec3 place, Vec3 speed, const std::function<void()>& meanwhile = {}) {
    // Hover may have switched the ball's rules off in an earlier rally.
    ball.SetEnabled(true);
    NewRally(true);
    ball.Hit(kGoodServe);
    // The net stands at z = 0. The serve makes its own bounce before it, so what `meanwhile`
    // changes on the table cannot disturb that bounce.
    EXPECT_TRUE(RunUntil([&] { return ball.Position().z > 0; }));
    if (meanwhile) meanwhile();
    ball.GetNode().SetPosition(place);
    ball.myRD->SetVelocity(speed);
    // Whichever comes first ends the wait: a landing counted by the umpire, or a rally that ended
    // without one, as when the ball falls through a hole.
    EXPECT_TRUE(RunUntil([&] { return umpire.landings > 0 || ball.rallyEnd; }));
    return umpire.landings > 0;
  }

  /// Holds the ball in the air and its rules off, so that the rally goes on however long the test looks at the table.
  /// A ball that stays still in play ends its rally.
  void Hover() {
    RunFrames(2);
    ball.myRD->Stop();
    ball.myRD->useGravity = false;
    ball.SetEnabled(false);
  }

  // Only for a part which the chosen table has. Where there are several, as with the two sliding
  // halves, it gives just one of them.
  template <class T>
  T& Part() const {
    return *court.stage.FindBelow<T>();
  }
  Node& Named(std::string_view name) const { return *court.stage.FindNode(name); }

  EnemyAI& ai = *court.enemy.aI;
};

TEST(GimmickBounce, TheBallFallsThroughARoundHoleAndBouncesRightBesideIt) {
  TrickCourt table(Hole);
  for (const Vec2& hole : {Vec2(-0.45f, 0.3f), Vec2(0.45f, 0.3f), Vec2(0, 0.42f)}) {
    EXPECT_FALSE(table.LandsAt(hole.x, hole.y)) << hole.x;
    EXPECT_EQ(table.Call(), "out") << hole.x;
  }
  // The first spot lies about 0.11 from the hole's centre and the second about 0.18, on either
  // side of a lip at 0.15.
  EXPECT_FALSE(table.LandsAt(0.45f + 0.08f, 0.3f + 0.08f));
  EXPECT_TRUE(table.LandsAt(0.45f + 0.13f, 0.3f + 0.13f));
  EXPECT_TRUE(table.LandsAt(0.225f, 0.3f)) << "between two holes";
  EXPECT_TRUE(table.LandsAt(0, 0.25f)) << "in front of the middle hole";
  EXPECT_TRUE(table.LandsAt(0.45f, 0.9f));
}

TEST(GimmickBounce, TheComputerAimsAsWideAsOnAPlainTableAndItsReturnsComeDownBeyondTheHoles) {
  TrickCourt table(Hole);
  // The left aim is kept as a distance from the centre line, so it is negated to give an x.
  const float right = table.ai.AimSidePositionRight, left = -table.ai.AimSidePositionLeft;
  EXPECT_EQ(right, EnemyAI::kPlainAimSide);
  EXPECT_EQ(left, -EnemyAI::kPlainAimSide);
  // A rally's drives and smashes come down anywhere from 0.55 from the net to the table's end.
  for (float z = -1.3f; z <= -0.55f; z += 0.05f) {
    // The extra 0.05 on both sides checks a margin beyond the widest aim.
    for (float x = left - 0.05f; x <= right + 0.05f; x += 0.05f) EXPECT_TRUE(IsTable(x, z)) << x << " " << z;
  }
}

TEST(GimmickBounce, ABallThatMeetsTheSideOfTheTableBelowItsTopIsOut) {
  // The ball's centre starts just under the top's level and close to a wall, so it meets the side
  // and not the surface. Touching the table there must not count as a landing.
  constexpr float kBelowTop = kTableHeight - 0.01f;
  const struct {
    int table;
    Vec3 place, speed;
  } cases[] = {
      {ForeHole, {-0.44f, kBelowTop, 1}, {2, -1, 0}},                  // the hole's long wall
      {ForeHole, {-0.6f, kBelowTop, 0.44f}, {0, -1, -2}},              // its wall by the net
      {0, {0.2f, kBelowTop, kTableTop.Max().y + 0.03f}, {0, -1, -2}},  // the table's end
  };
  for (const auto& [number, place, speed] : cases) {
    TrickCourt table(number);
    EXPECT_FALSE(table.LandsFrom(place, speed)) << number << " " << place.x;
    EXPECT_EQ(table.Call(), "out") << number << " " << place.x;
  }
}

TEST(GimmickBounce, ForeHoleLacksBothForehandCornersAndTheComputerAvoidsThePlayers) {
  TrickCourt table(ForeHole);
  // Each half lacks the corner on its own player's forehand: negative x on the far half, positive
  // x on the near one.
  EXPECT_FALSE(table.LandsAt(-0.5f, 1));
  EXPECT_TRUE(table.LandsAt(0.5f, 1));
  // The lane runs from the centre to the hole's long wall at -0.4.
  EXPECT_TRUE(table.LandsAt(-0.32f, 1)) << "a lane on the backhand side of the centre is left";
  EXPECT_FALSE(IsTable(0.5f, -1));
  EXPECT_TRUE(IsTable(table.ai.AimSidePositionRight, -1));
  EXPECT_TRUE(IsTable(-table.ai.AimSidePositionLeft, -1));
}

TEST(GimmickBounce, OnlyTheHalfLandedOnSlidesAndTheNetSpansBothAtTheirStops) {
  TrickCourt table(Slide);
  const Node& net = table.Named("NetBody");
  // The net is stretched by its x scale, so its end in the world is its centre plus half the
  // scaled length towards that side.
  const auto netEnd = [&](float side) { return net.Position().x + side * net.localScale.x * kNetLength / 2; };

  ASSERT_TRUE(table.LandsAt(0.4f, 1));
  table.Hover();
  // The aim is read shortly before the slide is given its full time, as the computer must already
  // use the new width.
  RunSeconds(0.9f);
  EXPECT_GT(table.ai.AimSidePositionRight, EnemyAI::kPlainAimSide);
  EXPECT_FLOAT_EQ(table.ai.AimSidePositionLeft, EnemyAI::kPlainAimSide) << "the half at rest is no wider";
  RunSeconds(0.2f);
  // The right half has moved out by 0.03 and opened a gap from the centre line, while the left
  // half still reaches the centre.
  EXPECT_FALSE(IsTable(0.03f, 1));
  EXPECT_TRUE(IsTable(-0.03f, 1)) << "the serve's own bounce moves nothing";
  EXPECT_NEAR(netEnd(1), kNetLength / 2 + 0.03f, 1e-3f);
  EXPECT_NEAR(netEnd(-1), -kNetLength / 2, 1e-3f);

  // A long rally takes both halves to their stops.
  for (int landing = 0; landing < 16; ++landing) {
    // Calling the collision handler directly stands in for a shot on each half, and the wait after
    // it lets that slide finish before the next.
    for (SlideTable* half : table.court.stage.FindAllBelow<SlideTable>()) {
      half->OnCollisionEnter(table.ball.GetNode().Get<Collider>());
    }
    // With its rules on, the ball could end the rally, which would send the halves home before
    // they reach their stops.
    table.ball.SetEnabled(false);
    RunSeconds(1.1f);
  }
  EXPECT_FLOAT_EQ(std::abs(table.Part<SlideTable>().GetNode().Position().x), SlideTable::kFarthest);
  // At its stop a half's centre is kFarthest from the middle, and the half reaches a quarter of
  // the table's width further. The net must cover that outer edge.
  for (const float side : {-1.f, 1.f}) EXPECT_GT(side * netEnd(side), SlideTable::kFarthest + kTableTop.width / 4);
  table.Part<SlideTable>().OnCollisionEnter(table.ball.GetNode().Get<Collider>());
  RunFrames(1);
  // At rest a half's centre is a quarter of the table's width from the middle. What is left of
  // kFarthest is how far the half has slid, and the aim widens by just that.
  const float farthestAim = EnemyAI::kPlainAimSide + SlideTable::kFarthest - kTableTop.width / 4;
  EXPECT_NEAR(table.ai.AimSidePositionRight, farthestAim, 1e-3f) << "both halves are out as far";
  EXPECT_NEAR(table.ai.AimSidePositionLeft, farthestAim, 1e-3f);

  // The end of the rally calls both halves home, and the net shrinks back to its own length with
  // them.
  table.ball.rallyEnd = true;
  RunSeconds(0.6f);
  EXPECT_TRUE(IsTable(0.01f, 1) && IsTable(-0.01f, 1));
  EXPECT_NEAR(net.localScale.x, 1, 1e-3f);
}

TEST(GimmickBounce, AServeDownTheSeamOfTheSlideTableAtRestLandsAsOnThePlainTable) {
  std::vector<std::pair<Vec3, Vec3>> landings;
  TrickCourt table(0);
  // Both tables are put up on the same court and get the same serve, so any difference in the
  // bounce comes from the seam.
  for (const int number : {0, static_cast<int>(Slide)}) {
    table.court.stage.DestroyChildren();
    AddGimmickTables(table.court.stage, {table.umpire, table.ball, table.court.enemy}).GimmickActive(number);
    table.NewRally(true);
    ASSERT_NEAR(table.ball.Position().x, 0, 1e-4f) << "the serve starts on the centre line";
    table.ball.Hit(kGoodServe);
    ASSERT_TRUE(RunUntil([&] { return table.umpire.landings > 0 || table.ball.rallyEnd; })) << number;
    EXPECT_FALSE(table.ball.rallyEnd) << number;
    landings.emplace_back(table.ball.Position(), table.ball.myRD->Velocity());
  }
  // A ball that met both halves and was thrown aside or bounced twice would differ in place or
  // speed.
  EXPECT_LT(glm::distance(landings[0].first, landings[1].first), 1e-3f);
  EXPECT_LT(glm::distance(landings[0].second, landings[1].second), 1e-2f);
}

TEST(GimmickBounce, ABallBetweenSlidApartHalvesIsOutAndOneHeldByTheirEdgesBouncesUp) {
  TrickCourt table(Slide);
  SlideTable& half = table.Part<SlideTable>();
  const struct {
    int steps;
    bool lands;
  } cases[] = {{1, true}, {2, false}};
  for (const auto [steps, lands] : cases) {
    // A step is 0.03, so one step leaves a gap narrower than the ball and two steps a gap of 0.06,
    // which lets it through.
    const float gap = std::abs(steps * half.slideVolume);
    ASSERT_EQ(gap < 2 * CourtValues::kBallRadius, lands) << "one step leaves the halves closer than the ball is wide";
    // The sign of slideVolume is this half's way outwards. The step is passed on to happen after
    // the serve has crossed, so the serve itself meets a closed table.
    const auto slide = [&] { half.GetNode().localPosition.x += steps * half.slideVolume; };
    // The other half stays at the seam, so the gap's middle lies at half the shift, turned from
    // the half's axes into the world's.
    const Vec3 middle = half.GetNode().Rotation() * Vec3(steps * half.slideVolume / 2, 0, 0);
    EXPECT_EQ(table.LandsFrom({middle.x, 1.1f, 1}, {0, -2, 0}, slide), lands) << steps;
    if (lands) {
      EXPECT_GT(table.ball.myRD->Velocity().y, 1.5f) << "it leaves the edges as it came";
      EXPECT_LT(std::abs(table.ball.myRD->Velocity().x), 0.05f);
      // The ball touches the edges of both halves at once. Counted as two bounces, that would have
      // ended the rally by now.
      RunSeconds(0.2f);
      EXPECT_FALSE(table.ball.rallyEnd) << "one landing, not two";
      // The rally that goes on has to be ended by hand, or the half would still be out for the
      // next case. The other case ends by itself.
      table.ball.rallyEnd = true;
    } else {
      EXPECT_EQ(table.Call(), "out");
    }
    RunSeconds(0.6f);  // Home again.
  }
}

TEST(GimmickBounce, ABankKicksTheBallInwardsAndUnsettlesTheComputer) {
  TrickCourt table(Slope);
  // The computer's returns land on the flat lane, which the still view of a stage shows whole, even when they curve
  // outwards by a fifth of a metre.
  for (const float x : {table.ai.AimSidePositionRight + 0.2f, -table.ai.AimSidePositionLeft - 0.2f}) {
    // Taking 0 where there is no table makes a hole fail the check as well as a slope.
    EXPECT_NEAR(TableHeightAt({x, 0, -1}).value_or(0), kTableHeight, 1e-4f) << x;
  }
  ASSERT_TRUE(table.LandsAt(0.2f, 1));
  EXPECT_FALSE(table.court.enemy.irregularBound);
  // The bank begins at about 0.42 from the centre, so 0.2 was on the flat lane and 0.6 is well up
  // the slope.
  ASSERT_TRUE(table.LandsAt(0.6f, 1));
  EXPECT_TRUE(table.court.enemy.irregularBound);
  // A straight drop had no sideways speed, so all of this comes from the bank and points to the
  // middle.
  EXPECT_LT(table.ball.myRD->Velocity().x, -0.3f);
  EXPECT_GT(MarkHeightAt({0.6f, 0, 1}), kTableHeight + 0.03f);
}

TEST(GimmickBounce, AShotLandsOnlyBeyondTheSwungNet) {
  TrickCourt table(Hit);
  NetRotate& swing = table.Part<NetRotate>();
  // Left enabled, the net would swing on from the angle set here.
  swing.SetEnabled(false);
  swing.GetNode().SetLocalEuler({0, swing.maxAngle, 0});  // Its left end is the farther.
  // So close to z = 0, the left spot is still on the hitter's side of the turned net and the right
  // one is beyond it, though both have the same z.
  EXPECT_FALSE(table.LandsAt(-0.6f, 0.08f));
  EXPECT_TRUE(table.LandsAt(0.6f, 0.08f));
}

TEST(GimmickBounce, ALowReturnDownEitherLaneOfTheBumperTableClearsItsDomes) {
  TrickCourt table(Hit);
  table.Part<NetRotate>().SetEnabled(false);
  for (const float x : {-0.4f, 0.4f}) {
    EXPECT_TRUE(table.LandsFrom({x, 0.95f, 0.05f}, {0, -0.5f, 4})) << x;
    // The place tells a clear flight from one cut short. At a speed of 4 the ball needs about 0.11
    // s from 0.05 to 0.5, and the domes stand nearer to the net than that.
    EXPECT_GT(table.ball.Position().z, 0.5f) << x;
  }
}

TEST(GimmickBounce, AShotThatComesBackOverTheNetIsTheHittersPointAndNotPlayedAgain) {
  // The far lip of a gap, or a dome, sends the ball back at the hitter, who holds the racket where it comes. The ball
  // starts a frame away from meeting the lip's edge at 45 degrees.
  const struct {
    const char* what;
    int table;
    Vec3 place, speed;
  } cases[] = {
      {"the middle hole", Hole, {0, 0.827f, 0.45f}, {0, -2, 3.4f}},
      {"the gap of a fallen tile", FallOut, {0, 0.827f, 0.272f}, {0, -2, 3.4f}},
      {"a dome, after a low bounce", Hit, {0.4f, 0.81f, 0.08f}, {0, -0.6f, 2.5f}},
  };
  TrickCourt table(0);
  // Unlike in the other tests the player is there, because a second stroke must be possible for
  // its absence to mean something.
  table.court.player.GetNode().Show();
  for (const auto& [what, number, place, speed] : cases) {
    table.court.stage.DestroyChildren();
    AddGimmickTables(table.court.stage, {table.umpire, table.ball}).GimmickActive(number);
    if (number == Hit) table.Part<NetRotate>().SetEnabled(false);
    // The tile in the middle of the far half's first row falls after the serve's bounce. The other
    // tables have no such tiles, so there this does nothing.
    const auto dropTileByTheNet = [&] {
      for (FallOutGimmick* tile : table.court.stage.FindAllBelow<FallOutGimmick>()) {
        const Vec3 at = tile->GetNode().Position();
        if (glm::distance(Vec2(at.x, at.z), Vec2(0, kTableTop.height / 16)) < 0.01f) tile->Fall();
      }
    };
    // The finger holds the racket at the x where the ball comes back.
    table.Touch(InputEvent::Kind::Down, {place.x, -0.8f});
    ASSERT_TRUE(table.LandsFrom(place, speed, dropTileByTheNet)) << what;
    EXPECT_EQ(table.Call(), "two bounces") << what;
    EXPECT_LT(table.ball.Position().z, 0) << what << ": it is over the net again";
    EXPECT_EQ(table.umpire.landings, 1) << what << ": the point is the hitter's";
    // The count stands at 1 from the serve alone, since LandsFrom moves the ball without a hit. A
    // stroke by the player would make it 2.
    EXPECT_EQ(table.ball.rallyCount, 1) << what << ": nobody struck it again";
    table.Touch(InputEvent::Kind::Up, {place.x, -0.8f});
  }
}

TEST(GimmickBounce, TheComputerAimsAtThePlayersHalfWhereverItHasRolled) {
  TrickCourt table(Move);
  // The halves keep rolling, so the aim is checked at ten moments, each time with 0.25 to spare on
  // both sides.
  for (int look = 0; look < 10; ++look) {
    RunSeconds(0.9f);
    EXPECT_TRUE(IsTable(table.ai.AimSidePositionRight + 0.25f, -1)) << look;
    EXPECT_TRUE(IsTable(-table.ai.AimSidePositionLeft - 0.25f, -1)) << look;
  }
}

TEST(GimmickBounce, ALandingOnASeamDropsOneTileAndAServesOwnBounceNone) {
  TrickCourt table(FallOut);
  for (int rally = 0; rally < 2; ++rally) {
    // Tiles are a fifth of the table wide with one centred on x = 0, so a tenth of the width is
    // the border between two of them.
    ASSERT_TRUE(table.LandsAt(kTableTop.width / 10, 1.2f));  // On a seam.
    table.Hover();
    RunSeconds(rally == 0 ? 0.5f : 2.5f);  // The rally ends while the tile falls, or after it has stopped.
    // The two neighbours must differ: with both there no tile has dropped, and with both gone one
    // landing has dropped two.
    EXPECT_NE(IsTable(0, 1.2f), IsTable(0.3f, 1.2f));
    EXPECT_TRUE(IsTable(0, -0.9f) && IsTable(0, -1.2f)) << "the serve's own bounce drops nothing";
    EXPECT_EQ(table.ai.AimSidePositionRight, EnemyAI::kPlainAimSide);

    table.ball.rallyEnd = true;
    RunSeconds(1.5f);
    // A tile that is missing counts as 0 and one still on its way up is too low, so both tiles
    // must be fully back.
    for (const float x : {0.f, 0.3f}) EXPECT_NEAR(TableHeightAt({x, 0, 1.2f}).value_or(0), kTableHeight, 1e-4f);
  }
}

TEST(GimmickBounce, EveryTableWorksWithoutAComputerOpponent) {
  TrickCourt table(0);
  for (int number = Hole; number <= FallOut; ++number) {
    table.court.stage.DestroyChildren();
    // The computer is left out of the parts handed over, so the gimmicks have no aim to change.
    AddGimmickTables(table.court.stage, {table.umpire, table.ball}).GimmickActive(number);
    // On the bank table the shot goes to the slope, which unsettles a computer when there is one.
    EXPECT_TRUE(table.LandsAt(number == Slope ? 0.6f : 0.1f, 1.2f)) << number;
    table.Hover();
    RunSeconds(0.6f);
    // Just right of the centre the surface goes on two tables only: where the right half slides
    // away from the seam, and where the struck tile falls.
    EXPECT_EQ(IsTable(0.01f, 1.2f), number != Slide && number != FallOut) << number;
    EXPECT_EQ(table.ai.AimSidePositionRight, EnemyAI::kPlainAimSide) << number;
  }
}

TEST(GimmickBounce, AnUnknownNumberLeavesThePlainTable) {
  // One past the last gimmick. The other tables are there all the same, hidden, so Named still
  // finds them.
  const TrickCourt table(FallOut + 1);
  EXPECT_TRUE(table.Named("Table").IsActive());
  EXPECT_FALSE(table.Named("FallOutTable").IsActive());
}

}  // namespace

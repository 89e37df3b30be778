/*
 * Tests the computer opponent at three depths: choices and aim asked of a bare EnemyAI, a racket
 * on the practice court set off by a hand-made shot report, and whole serves and returns played
 * out by the physics. Where one answer proves little, a case is repeated and the set, the range or
 * the share of the outcomes is compared. The camera is tested here as well, with the same kind of
 * shot report that the racket takes.
 */
#include <gmock/gmock.h>

#include <set>
#include <vector>

#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "menus/challenge/challenge_select_manager.h"
#include "menus/level/level_select_manager.h"
#include "support/practice_court.h"

namespace {

using enum EnemyMst::EnemyStyle;

EnemyAI& AddAI(int opponent) {
  EnemyAI& ai = Scenes::Root().AddChild().Add<EnemyAI>();
  ai.AIInstance(opponent);
  return ai;
}

TEST(Opponent, BeginnersPlayTheirFavouriteAndExpertsReadTheSituation) {
  const struct {
    int opponent;
    Vec3 hitter, target;
    std::set<EnemyMst::EnemyStyle> styles;
  } cases[] = {
      {-5, {0.5f, 1, 1}, {0.7f, 1, -2}, {CenterAim}},
      {3, {0, 1, 2}, {0, 1, -1}, {Lob}},
      {500, {0, 1, 2}, {0.7f, 1, -2}, {Speed}},
      {500, {0, 1, 1.2f}, {0, 1, -2}, {EdgeAim}},
  };
  for (const auto& [opponent, hitter, target, styles] : cases) {
    const EnemyAI& ai = AddAI(opponent);
    std::set<EnemyMst::EnemyStyle> chosen;
    // The set gathers the different styles given for one situation, so a single stray answer in
    // fifty makes it differ from the expected one.
    for (int i = 0; i < 50; ++i) chosen.insert(ai.GetStyle(3, 0, hitter, target));
    EXPECT_EQ(chosen, styles) << opponent;
  }
}

TEST(Opponent, AimsWithinANarrowedWindow) {
  EnemyAI& ai = AddAI(199);
  ai.AimSidePositionLeft = 0.1f;
  ai.AimSidePositionRight = 0.8f;
  for (const auto style : {OppositeSide, EdgeAim, Speed, Lob, DropShot}) {
    for (int i = 0; i < 100; ++i) {
      const Vec3 target(Random::Range(-1.f, 1.f), 1, -2);
      // The x that AimHit returns counts from the 0.3 of its second argument, so adding 0.3 gives
      // the place on the table. The left bound of 0.1 is a distance to the left, hence -0.1 here,
      // and 0.001 is left for rounding.
      const float x = 0.3f + ai.AimHit({0, 2, -3}, {0.3f, 1, 2}, target, style).x;
      ASSERT_THAT(x, testing::AllOf(testing::Ge(-0.101f), testing::Le(0.801f)));
    }
  }
}

TEST(Opponent, MishitsOnlyWhenTired) {
  const struct {
    int level;
    float fitness;
    bool hard, irregular;
    double share;
  } cases[] = {
      {7, 0.66f, true, false, 0},        {1, 0.91f, true, true, 0},           {1, 0.05f, false, false, 55 / 81.0},
      {1, 0.5f, true, false, 45 / 81.0}, {1, 0.855f, false, true, 70 / 81.0},
  };
  for (const auto& [level, fitness, hard, irregular, share] : cases) {
    int misses = 0;
    for (int i = 0; i < 10000; ++i) misses += RollMiss(level, fitness, hard, irregular);
    // A share of 0 must hold exactly, without one miss in 10000 rolls. For the others the standard
    // deviation of the measured share is at most 0.005, so 0.02 leaves about four of them.
    EXPECT_NEAR(misses / 10000.0, share, share == 0 ? 0 : 0.02) << level << " at " << fitness;
  }
}

TEST(Opponent, RunsOnlyForAShotThatItCanReadAndReach) {
  PracticeCourt practice;
  EnemyRacket& enemy = practice.court.enemy;
  const struct {
    Vec3 movePos;
    bool runs;
  } cases[] = {{{0.01f, 0, 0.05f}, true}, {{0.03f, 0, 0.05f}, false}, {{0, 0.05f, 0}, false}};
  // Starting at z -1.5, the first shot drifts 0.01 sideways for 0.05 of depth and is 0.6 out at z
  // 1.5. The second would be 1.8 out there, and the third gains no depth at all.
  for (const auto& [movePos, runs] : cases) {
    practice.NewRally(true);
    practice.umpire.serve = practice.umpire.playerShot = true;
    // The report carries the step of one frame and the velocity per second, which have to agree:
    // 0.05 a frame is 3 a second.
    enemy.MoveCheck({{0, 1, -1.5f}, movePos, movePos * 60.f}, HitNumber::Normal, false);
    RunSeconds(0.5f);
    EXPECT_EQ(enemy.Position() != enemy.startRacketPosition, runs) << movePos.x;
  }
}

TEST(Opponent, TheChampionReturnsEveryStraightServeThatLands) {
  using Kind = InputEvent::Kind;
  PracticeCourt practice(99);
  constexpr Vec2 kStance(0, -1.61f);
  for (const int tossFrames : {0, 5, 30, 34, 38, 42, 46}) {
    for (const float step : {0.02f, 0.07f, 0.15f, 0.4f}) {
      practice.court.enemy.Start();
      practice.NewRally(true);
      RunSeconds(0.4f);
      practice.Touch(Kind::Down, kStance);
      // With 0 the swipe grows out of the first touch. Otherwise the finger lifts and comes down
      // again, and the swipe follows that many frames later.
      if (tossFrames > 0) {
        practice.Touch(Kind::Up, kStance);
        practice.Touch(Kind::Down, kStance);
      }
      RunFrames(tossFrames);
      practice.Touch(Kind::Move, kStance + Vec2(0, step));
      practice.Touch(Kind::Up, kStance + Vec2(0, step));
      ASSERT_TRUE(RunUntil([&] { return practice.ball.rallyEnd || practice.umpire.landings == 2; }));
      // Exactly one landing is the failure: the serve came down and the rally ended without
      // another. None at all passes, because a serve that does not land leaves nothing to return.
      EXPECT_NE(practice.umpire.landings, 1) << "tossed " << tossFrames << ", swiped " << step;
    }
  }
}

TEST(Opponent, DifficultyCountsOnlyInTheComputerBattle) {
  PracticeCourt practice(50);
  EnemyRacket& enemy = practice.court.enemy;
  const float plain = enemy.powerRank;
  GameControllerBase::LevelSelectGame = true;
  for (const auto& [difficulty, bonus] : {std::pair{0, -5.f}, {1, 0.f}, {2, 10.f}}) {
    LevelSelectManager::difficulty = difficulty;
    // The rank has to be worked out anew on each call. If the bonuses piled up, the last case
    // would give plain + 5 instead of plain + 10.
    enemy.AISet(50);
    EXPECT_FLOAT_EQ(enemy.powerRank, plain + bonus);
  }
}

TEST(MatchCamera, GlidesIntoTheLineOfAWideShotAndComesBack) {
  PracticeCourt practice;
  CameraMove& camera = practice.court.camera;
  const Node& eye = camera.mainCamera->GetNode();
  const Vec3 velocity(0.8f, 2, -4);
  camera.MoveCheck({{0, 1, 2}, velocity / 60.f, velocity});
  RunSeconds(1);
  // The shot moves 0.8 sideways for 4 of depth, starting at z 2, so its line is 0.2 further out
  // for each unit that z falls. The eye has to stand on that line and look along it: the
  // arctangent of 0.2 is 11.3 degrees.
  EXPECT_NEAR(eye.Position().x, (2 - eye.Position().z) * 0.2f, 0.02f);
  EXPECT_GT(eye.Position().y, CourtValues::kCameraBase.y);
  EXPECT_NEAR(SignedAngle(EulerAngles(eye.Rotation()).y), -11.3f, 0.1f);
  EXPECT_NEAR(SignedAngle(EulerAngles(eye.Rotation()).z), 0, 0.1f);

  camera.MoveReset();
  // A shot that goes straight up has no line across the table to glide into, so the camera has to
  // end exactly at its base and not merely near it.
  camera.MoveCheck({{0, 1, 2}, {0, 0.1f, 0}, {0, 6, 0}});
  RunSeconds(1);
  EXPECT_EQ(eye.Position(), CourtValues::kCameraBase);
}

/// A rally in which the player's shot comes down on the computer's half that far to the side and rises towards its end,
/// where the computer stands in its way, fresh; answers whether the computer's return then came down on the player's
/// half.
bool ReturnLands(PracticeCourt& practice, float x) {
  EnemyRacket& enemy = practice.court.enemy;
  practice.NewRally(true);
  practice.ball.Hit({0, -2.5f, 2.5f});
  EXPECT_TRUE(RunUntil([&] { return practice.ball.Position().z > 0; }));
  practice.umpire.serve = practice.umpire.playerShot = true;
  enemy.stamina = enemy.maxStamina;
  enemy.GetNode().SetPosition({x, enemy.startRacketPosition.y, 1.75f});
  // The ball is lifted out of the first flight and set on its new course only after it has crossed
  // the net. With no sideways speed it keeps its x, where the computer's racket has just been
  // placed.
  practice.ball.GetNode().SetPosition({x, 0.9f, 0.6f});
  practice.ball.myRD->SetVelocity({0, -1, 5});
  // Read just before the wait, since the opening hit may already have added landings. The shot is
  // then landings + 1 and the return landings + 2.
  const int landings = practice.umpire.landings;
  EXPECT_TRUE(RunUntil([&] { return practice.umpire.landings > landings; })) << "the shot to the computer lands";
  EXPECT_TRUE(RunUntil([&] { return practice.ball.rallyEnd || practice.ball.Position().z < 0; })) << "it is returned";
  EXPECT_TRUE(RunUntil([&] { return practice.ball.rallyEnd || practice.umpire.landings > landings + 1; }));
  // The last wait ends at the return's landing or at the end of the rally, so a rally still
  // running means that the return landed.
  return !practice.ball.rallyEnd;
}

/// Its returns struck from far out, fast ones among them, come down clear of the gaps in the player's half: on the
/// fore-hole table from the side of the missing corner, on the hole table from either side.
TEST(Opponent, OnTheHoledTablesItsReturnsFromFarOutComeDownClearOfThePlayersGaps) {
  const struct {
    int table;
    std::vector<float> sides;
  } tables[] = {{ChallengeSelectManager::ForeHole, {1}}, {ChallengeSelectManager::Hole, {-1, 1}}};
  for (const auto& [table, sides] : tables) {
    for (const int opponent : {60, 199}) {  // Fond of the far sides, and of fast shots.
      PracticeCourt practice(opponent, table);
      for (const float x : {0.3f, 0.5f, 0.7f, kTableTop.Max().x}) {
        for (const float side : sides) {
          for (int rally = 0; rally < 20; ++rally) {
            EXPECT_TRUE(ReturnLands(practice, side * x))
                << "table " << table << ", opponent " << opponent << " at " << side * x << ", rally " << rally;
          }
        }
      }
    }
  }
}

}  // namespace

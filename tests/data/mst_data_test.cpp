/*
 * Compares the game's built-in tables of opponents, rackets and stages with known values. Chosen
 * rows are checked field by field, and counts over whole tables catch a change in rows that are
 * not listed. The tables are indexed by id, and the opponents form two leagues of a hundred rows,
 * each running from rank 100 up to rank 1. A deliberate change to the data has to be matched here
 * in both the sample rows and the counts.
 */
#include "data/mst_data.h"

#include <gtest/gtest.h>

#include <map>
#include <span>

namespace {

using enum Country;
using enum StageMst::StageType;

/// How many of the rows have each value of a field.
template <class Rows, class Row, class Value>
std::map<Value, int> Tally(const Rows& rows, Value Row::*field) {
  // A value that no row has gets no entry, so the size of the map is the number of distinct
  // values. Looking up a missing value with `[]` adds it with a count of 0.
  std::map<Value, int> counts;
  for (const Row& row : rows) ++counts[row.*field];
  return counts;
}

using Counts = std::map<int, int>;

// League 0 is rows 0 to 99 and league 1 is rows 100 to 199. The span refers to the table itself,
// so nothing is copied.
std::span<const EnemyMst> League(int league) { return std::span(MstData::EnemyMsts).subspan(league * 100, 100); }

TEST(Roster, ReproducesTheReferenceOpponents) {
  const struct {
    int id, level, aim, weight;
    float speed, reach;
    int curve;
    float stamina, power, spin, control;
    int racket;
    Country country;
    float cutTake;
    int cut;
  } cases[] = {
      {0, 1, 2, 69, 0.744f, 1.2f, 0, 3.78f, 5.31f, 9.83f, 8.54f, 1, HongKong, 0.5f, 0},
      {1, 1, 4, 69, 0.886f, 1.3f, 31, 3.8f, 5.35f, 10, 8.56f, 1, Spain, 1, 0},
      {15, 1, 1, 65, 1.497f, 1.5f, 35, 8.91f, 12.26f, 11.25f, 2.59f, 2, England, 8, 0},
      {50, 5, 1, 54, 1.89f, 2.2f, 44, 9.93f, 19.75f, 21.67f, 7.53f, 4, Japan, 25.5f, 21},
      {99, 7, 1, 39, 2.124f, 3.2f, 57, 19.02f, 50.7f, 50.75f, 15.5f, 9, Germany, 50, 41},
      {100, 7, 2, 38, 2.127f, 3.2f, 58, 5.15f, 16.5f, 12.25f, 5.2f, 10, Brazil, 50.5f, 41},
      {129, 7, 1, 29, 2.215f, 3.8f, 65, 6.5f, 42, 16, 5.7f, 18, Luxembourg, 65, 53},
      {130, 7, 2, 29, 2.218f, 3.8f, 66, 18, 60, 38, 16, 37, China, 65.5f, 53},
      {198, 7, 0, 8, 2.364f, 5.2f, 84, 10.5f, 60, 45, 16.5f, 38, China, 99.5f, 80},
      {199, 7, 1, 8, 2.366f, 5.2f, 84, 20.52f, 60, 84.65f, 17.48f, 9, China, 100, 81},
  };
  for (const auto& want : cases) {
    SCOPED_TRACE(want.id);
    const EnemyMst& got = MstData::EnemyMsts[want.id];
    // All the weights are zero but one: `aim` is its index and `weight` its value, so row 50 must
    // have 54 at index 1 and 0 elsewhere.
    std::array<int, EnemyMst::kStyleCount> weights{};
    weights[want.aim] = want.weight;
    EXPECT_EQ(got.aimPoint, weights);
    EXPECT_EQ(std::tie(got.EnemyId, got.level, got.curvePercent, got.materialNumber, got.country, got.cutParcent),
              std::tie(want.id, want.level, want.curve, want.racket, want.country, want.cut));
    // These floats are compared exactly, so a change in how they are rounded fails the test;
    // `power` and `spin` below have a tolerance of 0.011.
    EXPECT_EQ(std::tie(got.moveSpeed, got.distanceGiveUp, got.cutTake, got.stamina, got.control),
              std::tie(want.speed, want.reach, want.cutTake, want.stamina, want.control));
    EXPECT_NEAR(got.power, want.power, 0.011);
    EXPECT_NEAR(got.spin, want.spin, 0.011);
  }
  EXPECT_EQ(MstData::EnemyMsts[24].control, 2.76f) << "an exact half goes down";
}

TEST(Roster, LabelsRanksWithTheRightOrdinal) {
  // The rank is 100 minus the place in the league: row 88 is 12th, and row 189, at place 89, is
  // 11th. The cases cover 11, 12 and 13, which take "th", against 21, 22 and 23, which do not.
  const std::pair<int, const char*> cases[] = {{0, "100th"},  {11, "89th"},  {88, "12th"},
                                               {189, "11th"}, {187, "13th"}, {179, "21st"},
                                               {178, "22nd"}, {177, "23rd"}, {199, "1st"}};
  for (auto [id, label] : cases) EXPECT_EQ(MstData::EnemyMsts[id].rankEng, label);
  EXPECT_EQ(MstData::EnemyMsts[111].rank, "89位");
  EXPECT_EQ(MstData::EnemyMsts[111].rankChn, "第89位");
}

TEST(Roster, HasItsSpreadOfLevelsCountriesAndNames) {
  // The counts add up to the 100 rows of the league, so a row that changes its level alters two of
  // them.
  EXPECT_EQ(Tally(League(0), &EnemyMst::level),
            (Counts{{1, 13}, {2, 12}, {3, 11}, {4, 10}, {5, 16}, {6, 21}, {7, 17}}));
  EXPECT_EQ(Tally(League(0), &EnemyMst::materialNumber),
            (Counts{{0, 10}, {1, 12}, {2, 12}, {3, 11}, {4, 16}, {5, 13}, {6, 11}, {7, 7}, {8, 5}, {9, 3}}));

  // Not const, because the lookups below use `[]`.
  auto first = Tally(League(0), &EnemyMst::country);
  auto second = Tally(League(1), &EnemyMst::country);
  // The sizes must be read before the lookups: asking for Thailand adds an entry of 0, which would
  // turn 23 into 24.
  EXPECT_EQ(std::pair(first.size(), second.size()), std::pair(size_t{23}, size_t{29}));
  EXPECT_EQ(std::tuple(first[Japan], first[Germany], first[China], first[Thailand]), std::tuple(16, 14, 10, 0));
  EXPECT_EQ(std::tuple(second[China], second[Japan], second[Thailand]), std::tuple(16, 15, 0));
  // The last ten rows of the second league are 190 to 199, which are ranks 10 to 1.
  auto topTen = Tally(League(1).last(10), &EnemyMst::country);
  EXPECT_EQ(topTen[China] + topTen[Japan] + topTen[Taipei], 10);

  for (auto name : {&EnemyMst::nameJPN, &EnemyMst::nameENG, &EnemyMst::nameCHN}) {
    EXPECT_EQ(Tally(MstData::EnemyMsts, name).size(), 200u) << "no two share a name";
  }
}

TEST(Catalogue, HasItsSpreadOfRaritiesHandlesAndSources) {
  const auto& rackets = MstData::RacketMsts;
  // 20 + 14 + 6 makes 40 rackets, and so do the handle counts on the next line.
  EXPECT_EQ(Tally(rackets, &RacketModelData::rarity), (Counts{{0, 20}, {1, 14}, {2, 6}}));
  EXPECT_EQ(Tally(rackets, &RacketModelData::racketModelNumber), (Counts{{0, 7}, {1, 11}, {2, 8}, {3, 8}, {4, 6}}));
  for (int index = 0; index < MstData::kRacketCount; ++index) {
    // Racket ids start at 1 while the table starts at 0, so the racket with id 10 is at index 9
    // and is the last one won by progress.
    EXPECT_EQ(rackets[index].racketID, index + 1);
    EXPECT_EQ(rackets[index].getType, index < 10 ? RacketModelData::kByProgress : RacketModelData::kByGacha);
  }
}

TEST(Catalogue, MedalsOpenTheLevelsGateByGate) {
  // The pairs sit on both sides of a gate where they can: 179 medals still give 100 levels and 180
  // give 125, while 469 give 175 and 470 give 200. Beyond the last gate the count stays at 200.
  const std::pair<int, int> cases[] = {{0, 100},   {179, 100}, {180, 125}, {359, 150},
                                       {469, 175}, {470, 200}, {600, 200}};
  for (auto [medals, levels] : cases) EXPECT_EQ(MstData::OpenLevelCount(medals), levels) << medals;
}

TEST(Course, ReproducesTheReferenceStages) {
  // Rows that leave out the last fields get those fields' default values, and these take part in
  // the comparison too. The training stages listed have -1 for their opponent.
  const StageMst cases[] = {
      {0, NormalStage, 0, 0, 3, 1},
      {3, GimmickStage, 1, 0, 3, 1},
      {7, GimmickStage, 2, 1, 3, 1},
      {10, TrainingStage, 0, -1, 1, -1, 0, 30},
      {16, TrainingStage, 1, -1, 2, -1, 0, 30},
      {80, NormalStage, 0, 56, 3, 1},
      {140, NormalStage, 0, 20, 5, 1},
      {212, NormalStage, 0, 71, 5, 1},
      {252, GimmickStage, 7, 48, 3, 3},
      {304, NormalStage, 0, 67, 3, 3},
      {371, TrainingStage, 3, -1, 15, -1, 0, 70},
      {379, TrainingStage, 0, -1, 4, -1, 1, 30},
      {731, TrainingStage, 0, -1, 4, -1, 2, 30},
      {996, TrainingStage, 3, -1, 42, -1, 2, 80},
      {999, NormalStage, 0, 82, 18, 3},
  };
  for (const StageMst& want : cases) EXPECT_EQ(MstData::StageMsts[want.stageID], want) << want.stageID;
  // Each id is a gimmick stage whose opponent is checked alone.
  for (auto [id, opponent] : {std::pair{509, 51}, {747, 71}, {889, 71}}) {
    EXPECT_EQ(MstData::StageMsts[id].enemyNumber, opponent) << "the gimmick stages start a new climb at " << id;
  }
}

TEST(Course, HasItsMixOfStagesAndStaysInTheFirstLeague) {
  // The three counts add up to 1000 stages, so no stage has another type.
  auto types = Tally(MstData::StageMsts, &StageMst::stageType);
  EXPECT_EQ(std::tuple(types[NormalStage], types[GimmickStage], types[TrainingStage]), std::tuple(700, 200, 100));
  const auto opponents = Tally(MstData::StageMsts, &StageMst::enemyNumber);
  // The map is ordered, so its last entry is the highest opponent used. It is 99, the top of the
  // first league, which rules out every row of the second.
  EXPECT_EQ(opponents.rbegin()->first, 99);
  EXPECT_EQ(opponents.rbegin()->second, 12 + 3) << "twelve segments and three gimmick climbs reach the top";
}

}  // namespace

/*
 * Makes the 200 opponents from formulas on their id, a few tables and the racket that each one
 * holds. Ids 0 to 99 form the first league and 100 to 199 the second, each climbing from place 100
 * to place 1. Skills and labels follow the same path in both leagues; the four stats do not. A
 * first-league opponent plays below its racket by an amount that shrinks towards the top, while a
 * second-league one mostly takes the racket's own figures.
 */
#include <cmath>

#include "data/opponent_names.h"
#include "data/table_builders.h"

namespace {

constexpr int kLeagueSize = MstData::kLeagueSize;
constexpr int kTopLevel = 7;
constexpr int kFirstFullPowerId = 130;
constexpr float kFullPower = 60;

// clang-format off
constexpr int kFirstLeagueLevels[kLeagueSize] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 2,
    1, 1, 1, 2, 2, 1, 2, 2, 2, 2,
    2, 3, 2, 2, 2, 2, 3, 3, 3, 4,
    3, 3, 4, 3, 3, 3, 3, 4, 4, 3,
    4, 4, 4, 5, 4, 5, 4, 4, 5, 5,
    5, 5, 5, 5, 5, 5, 6, 6, 5, 5,
    5, 6, 6, 5, 6, 6, 5, 5, 6, 6,
    6, 6, 7, 6, 6, 6, 6, 6, 7, 6,
    6, 6, 7, 6, 7, 7, 7, 7, 6, 7,
    7, 7, 7, 7, 6, 7, 7, 7, 7, 7,
};

// Indexes into the catalogue by opponent id. The first hundred must stay within 0 to 9, because
// SetFirstLeagueRanks also uses them to index kHandicapByRacket, which has ten rows.
constexpr int kRackets[MstData::kEnemyCount] = {
    1, 1, 1, 1, 1, 0, 1, 1, 1, 0,
    0, 1, 1, 0, 0, 2, 1, 1, 0, 0,
    0, 0, 2, 0, 2, 2, 2, 2, 2, 2,
    2, 2, 3, 2, 3, 3, 3, 3, 3, 2,
    3, 3, 3, 4, 4, 4, 4, 3, 4, 4,
    4, 4, 4, 5, 4, 4, 5, 5, 5, 5,
    5, 4, 5, 4, 4, 3, 5, 4, 4, 5,
    5, 5, 6, 5, 6, 6, 6, 5, 6, 6,
    6, 6, 6, 6, 7, 6, 7, 7, 7, 7,
    8, 8, 8, 7, 7, 8, 8, 9, 9, 9,
    10, 10, 10, 11, 11, 30, 11, 11, 12, 11,
    31, 12, 13, 13, 12, 33, 14, 13, 14, 34,
    16, 14, 15, 34, 16, 16, 15, 16, 17, 18,
    37, 17, 18, 17, 18, 35, 18, 19, 36, 19,
    19, 20, 33, 20, 19, 31, 21, 21, 20, 22,
    22, 21, 23, 22, 23, 23, 24, 22, 34, 24,
    24, 35, 25, 24, 25, 33, 26, 23, 34, 26,
    24, 25, 35, 23, 26, 36, 27, 25, 28, 27,
    35, 28, 38, 27, 29, 30, 36, 29, 27, 36,
    37, 30, 30, 38, 39, 39, 38, 39, 38, 9,
};
// clang-format on

/// How far below its racket a first-league opponent plays, for each place that it stands from the top.
struct Handicap {
  double power, spin;
};
constexpr Handicap kHandicapByRacket[] = {{0.05069, 0.03465}, {0.03168, 0.1658}, {0.1125, 0.1473}, {0.1576, 0.1015},
                                          {0.1434, 0.2042},   {0.1149, 0.229},   {0.2416, 0.1833}, {0.2211, 0.29},
                                          {0.21, 0.4138},     {0.306, 0.34}};

float RoundTo(double value, double steps) { return static_cast<float>(std::round(value * steps) / steps); }

/// To hundredths, with an exact half going down; the nudge is well above a float's error and below any real step.
float HundredthsHalfDown(double value) { return RoundTo(value - 0.00002, 100); }

// Takes the place within a league, so both leagues open with the same seven styles. After those
// the styles cycle: position 9 gives 9 % 7 = 2, CenterAim.
EnemyMst::EnemyStyle FavouriteStyle(int position) {
  constexpr int kOpeningStyles[] = {2, 4, 0, 5, 4, 5, 2};
  constexpr int kCount = EnemyMst::kStyleCount;
  return static_cast<EnemyMst::EnemyStyle>(position < kCount ? kOpeningStyles[position] : position % kCount);
}

// Ids 21 to 23 are set by hand, and the formula takes over at 24 with 111 / 10 = 11. It reaches 81
// at id 199.
int CutPercent(int id) {
  if (id <= 20) return 0;
  if (id <= 23) return id == 23 ? 11 : 10;
  return (4 * id + 15) / 10;
}

const char* OrdinalSuffix(int number) {
  constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
  const bool teen = number >= 11 && number <= 13;
  // 11, 12 and 13 take "th" although they end in 1 to 3. Testing the whole number is enough for
  // places 1 to 100.
  return kSuffixes[teen || number % 10 > 3 ? 0 : number % 10];
}

void SetSkills(EnemyMst& enemy) {
  const int id = enemy.EnemyId;
  enemy.level = id < kLeagueSize ? kFirstLeagueLevels[id] : kTopLevel;
  enemy.aim = FavouriteStyle(id % kLeagueSize);
  // Falls from 69 at id 0 to 8 at id 199, so stronger opponents lean less on their favourite
  // style. The sum is in thousandths, and the integer division drops the fraction.
  enemy.aimPoint[static_cast<int>(enemy.aim)] = 100 - (31125 + 310 * id) / 1000;
  // The + 2 keeps the logarithm above zero for id 0, which gets 0.744; id 98 gets 0.5 + 0.81 * 2 =
  // 2.12.
  enemy.moveSpeed = RoundTo(0.5 + 0.81 * std::log10(id + 2), 1000);
  // Whole tenths, one more for every five ids: 1.2 for id 0, 1.3 for ids 1 to 5, and 5.2 for id
  // 199.
  const int reachInTenths = 12 + (id + 4) / 5;
  enemy.distanceGiveUp = static_cast<float>(reachInTenths) / 10;
  enemy.curvePercent = id == 0 ? 0 : (31045 + 270 * id) / 1000;
  enemy.cutTake = static_cast<float>(id + 1) / 2;
  enemy.cutParcent = CutPercent(id);
}

void SetFirstLeagueRanks(EnemyMst& enemy, const RacketModelData& racket) {
  const int fromTop = kLeagueSize - 1 - enemy.EnemyId;
  const Handicap& handicap = kHandicapByRacket[enemy.materialNumber];
  // Unlike the other three stats, stamina stays below the racket's even at the top: id 99 loses
  // 1.965 - 1.485 = 0.48, and id 0 the full 1.965.
  enemy.stamina = HundredthsHalfDown(racket.stamina - 1.965 + 0.015 * enemy.EnemyId);
  enemy.control = HundredthsHalfDown(racket.control - 0.0198 * fromTop);
  enemy.power = RoundTo(racket.power - handicap.power * fromTop, 100);
  enemy.spin = RoundTo(racket.spin - handicap.spin * fromTop, 100);
}

void SetSecondLeagueRanks(EnemyMst& enemy, const RacketModelData& racket) {
  // The last opponent holds racket 9 but has its own spin, stamina and control. Its power is 60,
  // as for everyone from id 130 up.
  const bool champion = enemy.EnemyId == MstData::kEnemyCount - 1;
  enemy.power = enemy.EnemyId < kFirstFullPowerId ? racket.power : kFullPower;
  enemy.stamina = champion ? 20.52f : racket.stamina;
  enemy.spin = champion ? 84.65f : racket.spin;
  enemy.control = champion ? 17.48f : racket.control;
}

void SetLabels(EnemyMst& enemy) {
  const OpponentName& name = kOpponentNames[enemy.EnemyId];
  enemy.country = name.country;
  enemy.nameJPN = name.japanese;
  enemy.nameENG = name.english;
  enemy.nameCHN = name.chinese;

  // Ids 0 and 100 are both 100th, and 99 and 199 both 1st.
  const int rank = kLeagueSize - enemy.EnemyId % kLeagueSize;
  enemy.rank = std::to_string(rank) + "位";
  enemy.rankEng = std::to_string(rank) + OrdinalSuffix(rank);
  enemy.rankChn = "第" + enemy.rank;
}

}  // namespace

MstData::Roster BuildRoster(const MstData::Catalogue& rackets) {
  MstData::Roster roster;
  for (int id = 0; id < MstData::kEnemyCount; ++id) {
    EnemyMst& enemy = roster[id];
    // The helpers read EnemyId and materialNumber, so both must be set first.
    enemy.EnemyId = id;
    enemy.materialNumber = kRackets[id];
    SetSkills(enemy);
    SetLabels(enemy);
    if (id < kLeagueSize) {
      SetFirstLeagueRanks(enemy, rackets[enemy.materialNumber]);
    } else {
      SetSecondLeagueRanks(enemy, rackets[enemy.materialNumber]);
    }
  }
  return roster;
}

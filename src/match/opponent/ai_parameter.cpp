/*
 * Holds the weights of the computer's shot styles, one table for each situation, indexed by level
 * and then by style. `Sparse` fills a table from rows that name only the cells that differ from
 * zero, so a level or style that is not listed weighs nothing there. Level 1 has no row in any of
 * the tables. Weights may be negative, which sets a style back.
 */
#include "match/opponent/ai_parameter.h"

#include <cstddef>
#include <initializer_list>

#include "data/enemy_mst.h"

namespace {

using enum EnemyMst::EnemyStyle;

struct Weight {
  EnemyMst::EnemyStyle style;
  int value;
};

// `level` counts from 1. A 0 would wrap round to a huge index, as the type is unsigned.
struct Row {
  std::size_t level;
  std::initializer_list<Weight> weights;
};

/// A table that is zero but for the given weights.
constexpr AIParameter::Table Sparse(std::initializer_list<Row> rows) {
  AIParameter::Table table{};
  for (const Row& row : rows) {
    // The row {5, {{CenterAim, 20}}} puts 20 into `table[4]` in the column of `CenterAim`. Values
    // are assigned, not added: if a level and style occur twice, the later one stands.
    for (const auto [style, value] : row.weights) table[row.level - 1][static_cast<std::size_t>(style)] = value;
  }
  return table;
}

}  // namespace

const AIParameter::Table AIParameter::RallyLessCount = Sparse({
    {5, {{CenterAim, 20}}},
    {6, {{Speed, 50}}},
    {7, {{AimPlayer, 10}, {OppositeSide, 10}, {CenterAim, 10}}},
});

// Level 6 has the same row as in `RallyLessCount`, so the two tables differ only at levels 5 and
// 7.
const AIParameter::Table AIParameter::RallyManyCount = Sparse({
    {5, {{OppositeSide, 30}}},
    {6, {{Speed, 50}}},
    {7, {{Speed, 50}}},
});

const AIParameter::Table AIParameter::Player1Center = Sparse({
    {5, {{CenterAim, 40}}},
    {6, {{Speed, 50}}},
    {7, {{OppositeSide, 5}, {EdgeAim, 5}, {Speed, 50}}},
});

// Level 4 gives the middle and the edge the same 50, so this table favours neither over the other.
const AIParameter::Table AIParameter::Player1Side = Sparse({
    {4, {{CenterAim, 50}, {EdgeAim, 50}}},
    {5, {{OppositeSide, 40}}},
    {6, {{Speed, 50}}},
    {7, {{CenterAim, 10}, {EdgeAim, 5}, {Lob, 10}, {DropShot, 5}}},
});

// Level 5 sets `Speed` back by 50 where level 6 raises it by 50; both hold `Lob` and `DropShot` at
// -50.
const AIParameter::Table AIParameter::Player1Back = Sparse({
    {2, {{CenterAim, 50}}},
    {4, {{Lob, -50}, {DropShot, -50}}},
    {5, {{Speed, -50}, {Lob, -50}, {DropShot, -50}}},
    {6, {{Speed, 50}, {Lob, -50}, {DropShot, -50}}},
    {7, {{CenterAim, 10}, {Speed, 40}, {Lob, -5}}},
});

const AIParameter::Table AIParameter::Player1Middle = Sparse({
    {4, {{Speed, 50}}},
    {5, {{CenterAim, 30}}},
    {6, {{Speed, 50}}},
    {7, {{CenterAim, 5}, {EdgeAim, 10}, {Speed, 70}, {Lob, 5}}},
});

// The -200 for `Speed` is more than twice the size of the largest positive `Speed` weight in these
// tables, 90.
const AIParameter::Table AIParameter::Player1Front = Sparse({
    {2, {{CenterAim, 50}}},
    {4, {{Speed, 50}}},
    {5, {{OppositeSide, 70}, {CenterAim, 50}, {Speed, -50}, {Lob, -50}, {DropShot, -50}}},
    {6, {{EdgeAim, 40}, {Speed, -200}}},
    {7, {{EdgeAim, 40}, {Speed, -200}, {Lob, 40}, {DropShot, 40}}},
});

const AIParameter::Table AIParameter::Player2Center = Sparse({
    {5, {{EdgeAim, 40}}},
    {6, {{Speed, 50}}},
    {7, {{AimPlayer, 10}, {EdgeAim, 40}}},
});

const AIParameter::Table AIParameter::Player2Side = Sparse({
    {3, {{OppositeSide, 50}, {EdgeAim, 50}}},
    {4, {{OppositeSide, 40}}},
    {6, {{Speed, 50}}},
    {7, {{OppositeSide, 5}, {CenterAim, 5}, {EdgeAim, 10}, {Speed, 50}}},
});

// No table gives `AimPlayer` more than 10, so even -100 far exceeds what the others hold in its
// favour. Level 4 has no row and stays at zero.
const AIParameter::Table AIParameter::Player2SideOut = Sparse({
    {2, {{AimPlayer, -100}}},
    {3, {{AimPlayer, -100}}},
    {5, {{AimPlayer, -500}}},
    {6, {{AimPlayer, -500}, {Speed, 90}}},
    {7, {{AimPlayer, -500}, {Speed, 90}}},
});

const AIParameter::Table AIParameter::Player2Back = Sparse({
    {3, {{DropShot, 50}}},
    {6, {{Speed, 50}}},
    {7, {{AimPlayer, 5}, {EdgeAim, 5}, {Speed, 20}, {DropShot, 10}}},
});

const AIParameter::Table AIParameter::Player2Middle = Sparse({
    {6, {{Speed, 50}}},
    {7, {{AimPlayer, 10}, {EdgeAim, 10}, {Speed, 50}, {DropShot, 10}}},
});

const AIParameter::Table AIParameter::Player2Front = Sparse({
    {3, {{Speed, 50}}},
    {5, {{Lob, -50}, {DropShot, -50}}},
    {6, {{Speed, 50}}},
    {7, {{OppositeSide, 5}, {EdgeAim, 5}, {Speed, 70}, {Lob, 10}}},
});

// Equal to `Player2Front` except that level 7 leaves `Lob` at zero. The two are separate tables,
// so a change to one does not reach the other.
const AIParameter::Table AIParameter::BallPositionHigh = Sparse({
    {3, {{Speed, 50}}},
    {5, {{Lob, -50}, {DropShot, -50}}},
    {6, {{Speed, 50}}},
    {7, {{OppositeSide, 5}, {EdgeAim, 5}, {Speed, 70}}},
});

// Zero throughout for levels 1 to 6.
const AIParameter::Table AIParameter::BallPositionLow = Sparse({
    {7, {{OppositeSide, 5}, {EdgeAim, 5}}},
});

/*
 * Builds the table of 1000 stages in one pass. A stage's type comes from a repeating pattern, and
 * its match length from the segment it falls in. Normal, gimmick and training stages each have a
 * counter of their own: the normal one restarts with each segment, while the other two run through
 * the whole course. The pattern, the extra matches, the segments and the drill table must agree,
 * because a change to one shifts the rows taken from the others.
 */
#include <algorithm>
#include <string_view>

#include "data/table_builders.h"

namespace {

using enum StageMst::StageType;

constexpr int kGimmickCount = 7;
constexpr int kDrillCount = 4;
constexpr int kDrillsPerLevel = 36;

/// The course repeats this run of Normal, Gimmick and Training stages, but for a few extra matches.
constexpr std::string_view kPattern = "NNNGNNNGNNTNGNNNTNNGNNGNNGNNTNNGNNNNTNNGNNGNNTNNG";
// Stage indexes that are Normal whatever the pattern says: 80 falls on letter 80 % 49 = 31, a G.
// With them the course has 100 training stages, as many as kDrills has rows, so dropping 212 or
// 304, which both fall on a T, would send TrainingRow past the table's end.
constexpr int kExtraMatches[] = {80, 110, 140, 212, 304, 999};

/// A stretch of the course with one match length, whose opponents climb from `firstOpponent`.
struct Segment {
  int firstStage, score, set, firstOpponent;
};

struct Drill {
  int target, seconds;
};

// clang-format off
constexpr Segment kSegments[] = {
    {0, 3, 1, 0},
    {140, 5, 1, 20},
    {252, 3, 3, 31},
    {350, 8, 1, 31},
    {450, 5, 3, 40},
    {537, 11, 1, 40},
    {623, 15, 1, 50},
    {695, 8, 3, 50},
    {768, 20, 1, 60},
    {825, 11, 3, 60},
    {883, 13, 3, 60},
    {940, 15, 3, 70},
    {983, 18, 3, 71},
};

// Break, Snipeing, Spin, Rally
constexpr Drill kDrills[] = {
    // Level 0
    {1, 30}, {2, 30}, {1, 75}, {8, 30},
    {2, 30}, {3, 30}, {2, 75}, {10, 35},
    {3, 35}, {4, 35}, {1, 65}, {12, 40},
    {4, 35}, {5, 35}, {2, 65}, {14, 45},
    {6, 40}, {7, 40}, {1, 55}, {16, 50},
    {7, 40}, {8, 40}, {2, 55}, {18, 55},
    {9, 50}, {10, 50}, {2, 50}, {20, 60},
    {11, 50}, {12, 50}, {3, 50}, {22, 65},
    {15, 60}, {16, 60}, {4, 60}, {15, 70},
    // Level 1
    {4, 30}, {5, 30}, {1, 75}, {18, 40},
    {5, 30}, {6, 30}, {2, 75}, {21, 45},
    {6, 35}, {7, 35}, {1, 65}, {24, 50},
    {7, 35}, {8, 35}, {2, 65}, {27, 55},
    {8, 40}, {9, 40}, {1, 55}, {30, 60},
    {9, 40}, {10, 40}, {2, 55}, {33, 65},
    {10, 50}, {11, 50}, {2, 50}, {36, 70},
    {11, 50}, {12, 50}, {3, 50}, {39, 75},
    {13, 50}, {14, 50}, {4, 60}, {42, 80},
    // Level 2
    {4, 30}, {5, 30}, {1, 75}, {18, 50},
    {6, 30}, {7, 30}, {2, 75}, {22, 55},
    {7, 35}, {8, 35}, {1, 65}, {26, 60},
    {8, 35}, {9, 35}, {2, 65}, {30, 65},
    {9, 40}, {10, 40}, {1, 55}, {34, 70},
    {10, 40}, {11, 40}, {2, 55}, {38, 75},
    {11, 50}, {12, 50}, {2, 50}, {42, 80},
};
// clang-format on

StageMst::StageType TypeOf(int stageID) {
  if (std::ranges::count(kExtraMatches, stageID) > 0) return NormalStage;
  const char letter = kPattern[stageID % kPattern.size()];
  return letter == 'G' ? GimmickStage : letter == 'T' ? TrainingStage : NormalStage;
}

/// Gimmick stages climb the first league four times, starting higher as the course goes on.
int GimmickOpponent(int gimmickStage) {
  // The three runs hold 100, 49 and 29 stages: gimmick stage 120 gives 51 + 20 = 71. The fourth
  // run starts at 178 and ends with stage 199 on opponent 92.
  for (int first : {0, 51, 71}) {
    const int length = MstData::kLeagueSize - first;
    if (gimmickStage < length) return first + gimmickStage;
    gimmickStage -= length;
  }
  return 71 + gimmickStage;
}

StageMst GimmickRow(int stageID, int gimmickStage, const Segment& segment) {
  return {stageID,       GimmickStage, gimmickStage % kGimmickCount + 1, GimmickOpponent(gimmickStage),
          segment.score, segment.set};
}

StageMst TrainingRow(int stageID, int trainingStage) {
  // Drill 37 is {5, 30}: stageNumber 1, trainingLevel 1, target 5 in 30 seconds. The opponent and
  // set stay at -1.
  const Drill& drill = kDrills[trainingStage];
  return {.stageID = stageID,
          .stageType = TrainingStage,
          .stageNumber = trainingStage % kDrillCount,
          .score = drill.target,
          .trainingLevel = trainingStage / kDrillsPerLevel,
          .trainingTime = drill.seconds};
}

}  // namespace

MstData::Course BuildCourse() {
  MstData::Course course;
  const Segment* segment = kSegments;
  int opponent = 0, gimmickStages = 0, trainingStages = 0;
  for (int id = 0; id < MstData::kStageCount; ++id) {
    // A segment matches only on its exact first stage, and stage 0 has one, so the values set
    // before the loop reach no row. Stage 350 opens a segment but is a gimmick, so opponent 31
    // waits for stage 351.
    if (const auto* begun = std::ranges::find(kSegments, id, &Segment::firstStage); begun != std::end(kSegments)) {
      segment = begun;
      opponent = segment->firstOpponent;
    }
    switch (TypeOf(id)) {
      case NormalStage: course[id] = {id, NormalStage, 0, opponent++, segment->score, segment->set}; break;
      case GimmickStage: course[id] = GimmickRow(id, gimmickStages++, *segment); break;
      case TrainingStage: course[id] = TrainingRow(id, trainingStages++); break;
    }
  }
  return course;
}

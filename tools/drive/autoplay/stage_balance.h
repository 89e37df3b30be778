#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

class Driver;
struct StageMst;
struct Tally;

/// How one match of a stage went.
struct StageMatch {
  bool won;
  /// A game went on far past its natural length, and was left there.
  bool endless;
  /// Its games' scores, as "11 - 8 , 9 - 11", or where an endless game was left.
  std::string score;
};

/// Starts the stage and plays it, by whatever plays from now on, until it is won or lost or a game of it turns out to
/// be endless. Where `shots` is given, each side's shots are written into it as well; where `table` is, the match is
/// played on that table (a gimmick number, 0 for the plain one) in place of the stage's own.
StageMatch PlayStageMatch(Driver& driver, const StageMst& stage, Tally* shots = nullptr,
                          std::optional<int> table = std::nullopt);

/// "plain", or the name of the stage's gimmick table.
std::string_view TableName(const StageMst& stage);

/// Equips the newest progress racket that a player who has cleared the course up to that stage holds, and answers its
/// index. Rackets from the ladder and the gacha are left out: the course must be won without them.
int EquipProgressRacket(int stageNumber);

/// Lets the autoplayer play each match among the course's stages `first` to `last`, with the progress racket, until
/// it is won or `tries` are used up, and writes a line for each. Fails if one was never won.
void PlayCourseMatches(Driver& driver, int first, int last, int tries, std::ostream& out);

#include "drive/autoplay/serve_run.h"

#include <fmt/format.h>

#include <map>

#include "data/mst_data.h"
#include "data/server_save.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/autoplay/balance.h"
#include "drive/autoplay/stage_balance.h"
#include "drive/driver.h"

namespace {

struct Totals {
  int won = 0, played = 0, endless = 0;
  Tally shots;

  void Add(const StageMatch& match) {
    won += match.won;
    endless += match.endless;
    ++played;
  }
};

std::string Describe(const Totals& totals) {
  return fmt::format("won {} of {}, endless {}", totals.won, totals.played, totals.endless);
}

/// Plays the stage `tries` times, on the table given or else its own, into the stage's totals and the table's.
Totals PlayStage(Driver& driver, const StageMst& stage, int tries, std::optional<int> table, Totals& into,
                 std::vector<std::string>& scores) {
  Totals totals;
  for (int match = 0; match < tries; ++match) {
    const StageMatch played = PlayStageMatch(driver, stage, &into.shots, table);
    totals.Add(played);
    into.Add(played);
    scores.push_back(played.score);
  }
  return totals;
}

}  // namespace

void PlayStagesForServes(Driver& driver, int first, int last, int tries, std::ostream& out) {
  if (!Autoplayer::On(true)) throw DriveError("autoplay is off");
  ServerSave::VideoCoinHitParcent = 0;  // Its offer would cover the start panel.
  // A trick table's stages are played once more on the plain table, against the same opponents with the same racket:
  // what the table itself gives or takes is the difference between the two.
  std::map<std::string_view, Totals> tables, onPlain;
  for (const StageMst& stage : MstData::StageMsts) {
    const int number = stage.stageID + 1;
    if (stage.stageType == StageMst::StageType::TrainingStage || number < first || number > last) continue;

    EquipProgressRacket(number);
    const std::string_view name = TableName(stage);
    std::vector<std::string> scores, plainScores;
    const Totals totals = PlayStage(driver, stage, tries, std::nullopt, tables[name], scores);
    std::string line = fmt::format("stage {}, {} table, opponent level {}, {} points x {}: {} ({})", number, name,
                                   MstData::EnemyMsts.at(stage.enemyNumber).level, stage.score, stage.set,
                                   Describe(totals), fmt::join(scores, " / "));
    if (stage.stageType == StageMst::StageType::GimmickStage) {
      const Totals plain = PlayStage(driver, stage, tries, 0, onPlain[name], plainScores);
      line += fmt::format("; on the plain table {} ({})", Describe(plain), fmt::join(plainScores, " / "));
    }
    out << line << '\n' << std::flush;
  }
  for (const auto& [name, totals] : tables) out << fmt::format("{} table: {}\n", name, Describe(totals));
  for (const auto& [name, totals] : onPlain) {
    out << fmt::format("{} stages on the plain table: {}\n", name, Describe(totals));
  }
  for (const auto& [name, totals] : tables) {
    out << fmt::format("{} table, the computer's shots: {}\n", name, Describe(totals.shots.computer));
  }
  for (const auto& [name, totals] : onPlain) {
    out << fmt::format("{} stages on the plain table, the computer's shots: {}\n", name,
                       Describe(totals.shots.computer));
  }
}

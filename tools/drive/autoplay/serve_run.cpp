#include "drive/autoplay/serve_run.h"

#include <fmt/format.h>

#include <map>

#include "data/mst_data.h"
#include "data/server_save.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/autoplay/stage_balance.h"
#include "drive/driver.h"

namespace {

struct Totals {
  int won = 0, played = 0, endless = 0;
};

std::string Describe(const Totals& totals) {
  return fmt::format("won {} of {}, endless {}", totals.won, totals.played, totals.endless);
}

}  // namespace

void PlayStagesForServes(Driver& driver, int first, int last, int tries, std::ostream& out) {
  if (!Autoplayer::On(true)) throw DriveError("autoplay is off");
  ServerSave::VideoCoinHitParcent = 0;  // Its offer would cover the start panel.
  std::map<std::string_view, Totals> tables;
  for (const StageMst& stage : MstData::StageMsts) {
    const int number = stage.stageID + 1;
    if (stage.stageType == StageMst::StageType::TrainingStage || number < first || number > last) continue;

    EquipProgressRacket(number);
    Totals totals;
    std::vector<std::string> scores;
    for (int match = 0; match < tries; ++match) {
      const StageMatch played = PlayStageMatch(driver, stage);
      totals.won += played.won;
      totals.endless += played.endless;
      ++totals.played;
      scores.push_back(played.score);
    }
    Totals& table = tables[TableName(stage)];
    table.won += totals.won;
    table.played += totals.played;
    table.endless += totals.endless;
    out << fmt::format("stage {}, {} table, opponent level {}, {} points x {}: {} ({})\n", number, TableName(stage),
                       MstData::EnemyMsts.at(stage.enemyNumber).level, stage.score, stage.set, Describe(totals),
                       fmt::join(scores, " / "))
        << std::flush;
  }
  for (const auto& [name, totals] : tables) out << fmt::format("{} table: {}\n", name, Describe(totals));
}

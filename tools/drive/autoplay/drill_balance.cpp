#include "drive/autoplay/drill_balance.h"

#include <fmt/format.h>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "match/flow/continue_offer.h"
#include "match/flow/progress.h"
#include "training/drills/training_check.h"
#include "training/training_game_controller.h"

namespace {

constexpr std::array kDrillNames{"break", "snipe", "spin", "rally"};
/// More than the countdown and the last rally take.
constexpr double kSpareSeconds = 30;

int EquipProgressRacket(int stageNumber) {
  const auto isEarned = [stageNumber](int unlockStage) { return unlockStage < stageNumber; };
  const auto index = static_cast<int>(std::ranges::count_if(RacketData::UnLockNumberStage, isEarned)) - 1;
  SaveData::PlayerSelectRacket = index;
  RacketData::Load(MstData::RacketMsts.at(index));
  return index;
}

/// Plays the stage until it is judged.
const TrainingGameController& PlayDrill(Driver& driver, const StageMst& stage) {
  StageCourse::Start(stage.stageID + 1);
  driver.AwaitScene();
  driver.Run("tap EndAction");
  const TrainingGameController& drill = *Scenes::Root().FindBelow<TrainingGameController>();
  driver.Until([&] { return drill.trainingEnd || drill.continueDialog->GetNode().IsActive(); },
               stage.trainingTime + kSpareSeconds, "the drill was not judged");
  return drill;
}

}  // namespace

void PlayCourseDrills(Driver& driver, int first, int last, int tries, std::ostream& out) {
  if (!Autoplayer::On(true)) throw DriveError("autoplay is off");
  std::vector<int> uncleared;
  for (const StageMst& stage : MstData::StageMsts) {
    const int number = stage.stageID + 1;
    if (stage.stageType != StageMst::StageType::TrainingStage || number < first || number > last) continue;

    const int racket = EquipProgressRacket(number);
    int clears = 0, scores = 0;
    float spare = 0;
    for (int i = 0; i < tries; ++i) {
      const TrainingGameController& drill = PlayDrill(driver, stage);
      clears += drill.trainingEnd;
      scores += drill.trainingCheck->scoreCount;
      spare = std::max(spare, drill.time);
    }
    out << fmt::format(
        "stage {}, {} level {}, {} in {} s, racket {}: cleared {} of {}, mean score {:.1f}, at best "
        "{:.1f} s to spare\n",
        number, kDrillNames.at(stage.stageNumber), stage.trainingLevel, stage.score, stage.trainingTime, racket, clears,
        tries, static_cast<double>(scores) / tries, spare);
    if (clears == 0) uncleared.push_back(number);
  }
  if (!uncleared.empty()) throw DriveError(fmt::format("never cleared: {}", fmt::join(uncleared, ", ")));
}

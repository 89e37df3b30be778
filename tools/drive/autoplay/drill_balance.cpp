/*
 * Runs training drills unattended and reports how they went, either with the autoplayer at work or
 * with no touch. Both entry points walk the course's training stages, equip the progress racket,
 * start the scene and wait for its judgement; the untouched run adds the free drills. Their checks
 * are opposite: the first fails on a drill that was never cleared, the second on one that was.
 * Results are read from the scene's controller before the next drill replaces it.
 */
#include "drive/autoplay/drill_balance.h"

#include <fmt/format.h>

#include "data/mst_data.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/autoplay/stage_balance.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "match/flow/continue_offer.h"
#include "match/flow/progress.h"
#include "menus/training/training_select_manager.h"
#include "shell/navigation/scene_change.h"
#include "training/drills/training_check.h"
#include "training/training_game_controller.h"

namespace {

// Indexed both by a stage's stageNumber and by the value of a TrainingMenu, so the order must
// match the two.
constexpr std::array kDrillNames{"break", "snipe", "spin", "rally"};
/// More than the countdown and the last rally take.
constexpr double kSpareSeconds = 30;

/// Plays the drill that has been started until it is judged.
const TrainingGameController& AwaitJudgement(Driver& driver) {
  const TrainingGameController& drill = *Scenes::Root().FindBelow<TrainingGameController>();
  // A cleared drill sets trainingEnd and a failed one offers to continue, so waiting for the first
  // alone would time out on a failure.
  driver.Until([&] { return drill.trainingEnd || drill.continueDialog->GetNode().IsActive(); },
               static_cast<double>(TrainingGameController::MaxTime) + kSpareSeconds, "the drill was not judged");
  // This refers into the loaded scene, so callers must read it before they start another drill.
  return drill;
}

const TrainingGameController& PlayDrill(Driver& driver, const StageMst& stage) {
  StageCourse::Start(stage.stageID + 1);
  driver.AwaitScene();
  driver.Run("tap EndAction");
  return AwaitJudgement(driver);
}

/// As the training select starts one; its countdown begins by itself.
const TrainingGameController& PlayFreeDrill(Driver& driver, TrainingGameController::TrainingMenu menu, int level) {
  // These settings are static and outlive a scene, so they are set before each load; a course
  // drill may have run just before.
  GameControllerBase::StageGame = false;
  TrainingSelectManager::menu = menu;
  TrainingGameController::trainingLevel = level;
  SceneChange::FadeCanvasGroup(SceneName::Training);
  driver.AwaitScene();
  return AwaitJudgement(driver);
}

/// How a kind of drill fared untouched.
struct Untouched {
  int drills = 0, clears = 0, bestScore = 0;
  std::string bestScored = "none";

  void Add(const TrainingGameController& drill, const std::string& name) {
    clears += drill.trainingEnd;
    // A tie keeps the earlier name, and a score of 0 leaves "none": scores of 0, 3 and 3 report
    // the first 3.
    if (drill.trainingCheck->scoreCount <= bestScore) return;
    bestScore = drill.trainingCheck->scoreCount;
    bestScored = name;
  }
};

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
  // Thrown after the loop, so that the report has its line for each drill even when one was never
  // cleared.
  if (!uncleared.empty()) throw DriveError(fmt::format("never cleared: {}", fmt::join(uncleared, ", ")));
}

void PlayUntouchedDrills(Driver& driver, int first, int last, int tries, std::ostream& out) {
  if (Autoplayer::On(true)) throw DriveError("autoplay is on");
  using Menu = TrainingGameController::TrainingMenu;
  std::array<Untouched, kDrillNames.size()> kinds;
  std::vector<std::string> cleared;
  // Takes a way to start the drill rather than a running one, since each try loads the scene anew.
  // A drill cleared in two tries is listed twice in `cleared`.
  const auto play = [&](int kind, const std::string& name, const auto& start) {
    ++kinds.at(kind).drills;
    for (int i = 0; i < tries; ++i) {
      const TrainingGameController& drill = start();
      kinds.at(kind).Add(drill, name);
      if (drill.trainingEnd) cleared.push_back(name);
    }
  };
  for (const StageMst& stage : MstData::StageMsts) {
    const int number = stage.stageID + 1;
    if (stage.stageType != StageMst::StageType::TrainingStage || number < first || number > last) continue;
    EquipProgressRacket(number);
    play(stage.stageNumber, fmt::format("stage {}", number),
         [&]() -> const TrainingGameController& { return PlayDrill(driver, stage); });
  }
  // Four kinds at three levels add 12 free drills to those of the course.
  for (int kind = 0; kind < std::ssize(kDrillNames); ++kind) {
    for (int level = 0; level < 3; ++level) {
      play(kind, fmt::format("free {} level {}", kDrillNames.at(kind), level),
           [&]() -> const TrainingGameController& { return PlayFreeDrill(driver, static_cast<Menu>(kind), level); });
    }
  }
  for (int kind = 0; kind < std::ssize(kDrillNames); ++kind) {
    const Untouched& each = kinds.at(kind);
    out << fmt::format("untouched {}: {} drills, {} tries each: cleared {}, best score {} ({})\n", kDrillNames.at(kind),
                       each.drills, tries, each.clears, each.bestScore, each.bestScored);
  }
  if (!cleared.empty()) throw DriveError(fmt::format("cleared untouched: {}", fmt::join(cleared, ", ")));
}

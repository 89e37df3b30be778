/*
 * Two endurance runs over the live game. One goes round the scenes and compares the heap before
 * and after, always on the title so that the figures are comparable; the other has the autoplayer
 * play a range of stages in turn. Both steer through the `Driver`, whose waits let the game
 * advance, and report a failure as a `DriveError`.
 */
#include "drive/soak/tours.h"

#include <fmt/format.h>
#include <malloc.h>

#include "data/mst_data.h"
#include "data/server_save.h"
#include "drive/autoplay/autoplayer.h"
#include "drive/driver.h"
#include "drive/measure.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "match/flow/game_controller_base.h"
#include "match/flow/progress.h"
#include "shell/navigation/scene_change.h"

namespace {

constexpr int kWarmUpRounds = 5;
/// What the heap may differ by between two rounds, in megabytes. Drawing fills and empties caches of pictures.
constexpr double kHeapSlack = 0.1, kHeapSlackWhenDrawing = 2;
/// In seconds of game time.
constexpr double kLongestPoint = 180;

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped on their own and counted in `hblkhd`, so both fields are needed.
  // Memory that was freed but kept by the allocator is in neither.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Visits each scene that a player can, ending on the title, and answers how many changes that took.
int GoRound(Driver& driver) {
  const int title = static_cast<int>(SceneName::Title), last = static_cast<int>(SceneName::OffLineBattleSetting);
  // Going downwards makes the title the last stop. The scenes from title to last must have
  // consecutive numbers.
  for (int scene = last; scene >= title; --scene) {
    SceneChange::FadeCanvasGroup(static_cast<SceneName>(scene));
    driver.AwaitScene();
    driver.Wait(1);
  }
  return last - title + 1;
}

void PlayStage(Driver& driver, int number) {
  StageCourse::Start(number);
  driver.AwaitScene();
  driver.Run("tap EndAction");
  if (number == 1) driver.Run("tap CloseStageTutorialDialog");
  const GameControllerBase& play = *Scenes::Root().FindBelow<GameControllerBase>();
  if (StageMst::TrainingStage) {
    driver.Until([&] { return play.playerShot; }, kLongestPoint, "the player hit no ball");
  } else {
    driver.Until([&] { return play.serve; }, kLongestPoint, "nobody served");
    // `serve` is also false before the serve, so without the wait above this one would end at
    // once.
    driver.Until([&] { return !play.serve || GameControllerBase::gameEnd; }, kLongestPoint, "the point did not end");
  }
  Renderer::Draw();
  Renderer::Finish();
}

}  // namespace

void TourScenes(Driver& driver, int changes) {
  for (int round = 0; round < kWarmUpRounds; ++round) GoRound(driver);
  const double heap = HeapMegabytes(), resident = ResidentMegabytes();
  // Only whole rounds are made: if one takes 8 changes, a request for 20 makes 24.
  int done = 0;
  while (done < changes) done += GoRound(driver);
  *driver.answers << fmt::format("{} scene changes: heap {:.2f} to {:.2f} MB, resident {:.0f} to {:.0f} MB\n", done,
                                 heap, HeapMegabytes(), resident, ResidentMegabytes());
  const double slack = driver.secondsPerPicture > 0 ? kHeapSlackWhenDrawing : kHeapSlack;
  // The slack covers the whole tour, not each round. Resident memory is reported but not judged.
  if (HeapMegabytes() > heap + slack) throw DriveError("memory grows");
}

void TourStages(Driver& driver, int first, int last) {
  // The waits in `PlayStage` need somebody to hit the ball.
  if (!Autoplayer::On(true)) throw DriveError("autoplay is off");
  ServerSave::VideoCoinHitParcent = 0;  // Its offer would cover the start panel.
  for (int number = first; number <= last; ++number) {
    try {
      PlayStage(driver, number);
    } catch (const DriveError& error) {
      // The first stage that fails ends the tour, and its number is put before the message.
      throw DriveError(fmt::format("stage {}: {}", number, error.what()));
    }
  }
  *driver.answers << fmt::format("stages {} to {} played, resident {:.0f} MB\n", first, last, ResidentMegabytes());
}

/*
 * Checks that a save survives the sudden death of the game. Each round copies the save, lets a
 * forked child play on the original until it is killed, and has a second child play the same run
 * on the copy, comparing its store at each step with what the killed one left in its file. Both
 * children report through one `Findings` in shared memory, and the parent judges it. The runs
 * match only because both forks inherit the same random state, so the parent must draw no number
 * between them.
 */
#include "drive/soak/kills.h"

#include <fmt/format.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "drive/driver.h"
#include "drive/monkey.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/store/profile.h"
#include "engine/store/store_file.h"
#include "match/flow/game_controller_base.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLongestLifeMilliseconds = 1200;
/// Progress may stay unsaved for this many frames, besides those of a rally, during which the game never writes.
constexpr int kLongestLag = Time::kFramesPerSecond;
/// How the keys begin whose loss a player would mind.
constexpr std::array kProgressKeys{"CoinCount",     "PointCount", "RacketOpenCheck",  "RacketLevel",
                                   "MaxClearStage", "StageClear", "LevelSelectClear", "MedalCount",
                                   "PlayerRanking", "UserName",   "LoginBonusGetDate"};

/// What the children tell their parent, in memory that they share. Steps are counted from 1; 0 is the start.
struct Findings {
  std::atomic<int> stepsLived = 0;
  // Set once the whole store of the replay has equalled the file at some step, and not cleared
  // again in that round.
  std::atomic<bool> fileIsAState = false;
  // Steps outside rallies since the replay's progress last equalled that of the file.
  std::atomic<int> lag = 0;
};

Store::Values ProgressOf(const Store::Values& values) {
  Store::Values progress;
  for (const std::string_view start : kProgressKeys) {
    // The keys are sorted, so those with a common start are neighbours: the walk begins at the
    // first and stops at the first that differs.
    for (auto entry = values.lower_bound(start); entry != values.end() && entry->first.starts_with(start); ++entry) {
      progress.insert(progress.end(), *entry);
    }
  }
  return progress;
}

bool IsRallyOn() {
  const auto* play = Scenes::Root().FindBelow<GameControllerBase>();
  return play && play->serve && !GameControllerBase::gameEnd;
}

/// Starts a process in which the monkey plays on that file until `onStep` or a signal ends it.
pid_t StartRun(Driver& driver, const fs::path& file, const std::function<void(int)>& onStep) {
  const pid_t child = fork();
  if (child < 0) throw DriveError("cannot start a process");
  if (child > 0) return child;
  try {
    // The file is opened before step 0 is reported, since `onStep` may read the store.
    Store::Open(file);
    int step = 0;
    onStep(step);
    driver.stepped.Add([&] { onStep(++step); });
    driver.Boot();
    RunMonkey(driver, std::numeric_limits<double>::infinity());
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
  // The child must not return into the parent's loop. The monkey has no time limit, so getting
  // here counts as a failure.
  _exit(1);
}

int StatusOf(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

void PlayAndKill(Driver& driver, const fs::path& file, int milliseconds, Findings& findings) {
  const pid_t child = StartRun(driver, file, [&](int step) { findings.stepsLived = step; });
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
  kill(child, SIGKILL);
  // A child that ended by itself, for instance through an error, has an exit status instead of the
  // signal.
  if (const int status = StatusOf(child); !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
    throw DriveError("the game ended before it was killed");
  }
}

void Replay(Driver& driver, const fs::path& file, const Store::Values& left, Findings& findings) {
  const Store::Values progress = ProgressOf(left);
  const auto compare = [&](int step) {
    if (Store::All() == left) findings.fileIsAState = true;
    // Outside a rally, three differing steps bring the lag to 3; the next equal one sets it back
    // to 0.
    findings.lag = ProgressOf(Store::All()) == progress ? 0 : findings.lag + !IsRallyOn();
    // If the child was killed after reporting step 57, the states of steps 0 to 58 are compared
    // before this exit.
    if (step > findings.stepsLived) _exit(0);  // The step that was cut short may have saved.
  };
  if (StatusOf(StartRun(driver, file, compare)) != 0) throw DriveError("the run could not be played again");
}

}  // namespace

void RunKills(Driver& driver, int kills) {
  const auto unmap = [](void* memory) { munmap(memory, sizeof(Findings)); };
  const std::unique_ptr<void, decltype(unmap)> shared(
      mmap(nullptr, sizeof(Findings), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  const fs::path file = Profile::StorePath(), copy = file.string() + ".copy";
  Store::Commit();

  int whileWriting = 0, longestLag = 0;
  for (int number = 1; number <= kills; ++number) {
    // The mapping is made once, before any fork, and each round starts with fresh findings in it.
    Findings& findings = *new (shared.get()) Findings;
    fs::remove(copy);
    // The original is not restored between rounds, so each kill strikes a save that the previous
    // one left. Without a file, both runs start from none.
    if (fs::exists(file)) fs::copy_file(file, copy);
    Random::Seed(driver.random.Next());
    PlayAndKill(driver, file, driver.random.Range(0, kLongestLifeMilliseconds), findings);
    // SQLite's journal outlives a process killed during a write. It is looked for before `ReadAll`
    // opens the file, which may roll the write back and remove it.
    whileWriting += fs::exists(file.string() + "-journal");
    Replay(driver, copy, StoreFile(file).ReadAll(), findings);

    const int lag = findings.lag;
    if (!findings.fileIsAState) throw DriveError(fmt::format("kill {} left a half-written save", number));
    if (lag > kLongestLag) throw DriveError(fmt::format("kill {} lost progress made {} frames before", number, lag));
    longestLag = std::max(longestLag, lag);
  }
  *driver.answers << fmt::format("{} kills, {} of them during a write; progress was at most {} frames behind\n", kills,
                                 whileWriting, longestLag);
}

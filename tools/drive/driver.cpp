/*
 * Runs the game one frame at a time on a virtual clock, handing script lines to RunCommand and
 * offering the touches, waits and scene changes that commands are built from. Game frames go
 * through Frame, which advances the clock, runs the engine once and then checks for a quit or a
 * fault. Touches are only queued, so they need a later frame to count. The constructor prepares
 * clock, seeds, network and profile before Boot may start the game.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <chrono>
#include <sstream>

#include "app/game.h"
#include "drive/commands.h"
#include "drive/measure.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/device/clock.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/host.h"
#include "engine/input/input.h"
#include "engine/net/http.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"
#include "engine/store/profile.h"
#include "engine/store/store.h"
#include "shell/boot/main_manager.h"
#include "shell/navigation/scene_change.h"

namespace {

using Kind = InputEvent::Kind;

constexpr double kFrameSeconds = 1.0 / Time::kFramesPerSecond;

// Rounds to the nearest frame, so a quotient a hair under a whole number loses none. The length of
// 1.5 frames gives 2, and less than half a frame gives 0.
int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds / kFrameSeconds)); }

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "brimtide-XXXXXX";
  if (!mkdtemp(pattern.data())) throw DriveError("cannot make a temporary profile");
  return pattern;
}

}  // namespace

// The tools' generator gets the complement of the game's seed, so the two start differently yet
// both repeat with the same option.
Driver::Driver(const DriverOptions& options) : random(~options.seed) {
  const auto start = DateTime::Parse(options.clock);
  if (!start) throw DriveError(fmt::format("'{}' is not a date and time", options.clock));
  Clock::Set(*start);
  Random::Seed(options.seed);
  Device::SetLocale(options.locale);
  Device::SetUrlOpener([this](const std::string& url) { openedLinks.push_back(url); });
  Http::SetServer(options.server);
  Http::SetOffline(options.server.empty());
  if (options.size) Screen::Resize(options.size->x, options.size->y);

  if (options.profile.empty()) temporaryProfile = MakeTemporaryFolder();
  OpenProfile(options.profile.empty() ? temporaryProfile : std::filesystem::path(options.profile));
}

// The game shuts down before the store and profile close, and the temporary folder goes last. A
// failed removal is swallowed, since a destructor must not throw.
Driver::~Driver() {
  Runtime::Shutdown();
  Store::Close();
  Profile::Close();
  std::error_code ignored;
  if (!temporaryProfile.empty()) std::filesystem::remove_all(temporaryProfile, ignored);
}

void Driver::Run(std::string_view script) {
  std::istringstream stream{std::string(script)};
  Run(stream);
}

void Driver::Run(std::istream& script) {
  int number = 1;
  for (std::string line; std::getline(script, line); ++number) {
    try {
      RunCommand(*this, line);
    } catch (const std::exception& error) {
      throw DriveError(fmt::format("line {}: {}: {}", number, Trim(line), error.what()));
    }
  }
}

void Driver::Boot(std::string_view scene) {
  if (std::exchange(booted, true)) throw DriveError("the game is already running");
  const GameDefinition game = DefineGame();
  const auto wanted = std::ranges::find(game.scenes, scene, &SceneDefinition::name);
  if (wanted == game.scenes.end()) throw DriveError("there is no such scene");
  MainManager::nextSceneNumber = static_cast<int>(wanted - game.scenes.begin());
  Runtime::Boot(game);
  Until([&] { return Scenes::ActiveName() == scene; }, 10, "the scene did not open");
  // The scene starts in the frame after the one that built it, so this one lets it start before
  // the next command.
  Frame();
}

void Driver::Frame(const Action& draw) {
  if (hasQuit) throw DriveError("the game has quit");
  KeepPaceWithRequests();
  Clock::Advance(kFrameSeconds);
  // A frame with its own draw never reaches IsPictureDue, so it does not count towards the next
  // unasked picture.
  RunTimedFrame(!draw && IsPictureDue() ? DrawAndWait : draw);
  stepped();
  hasQuit = Runtime::TakeQuitRequest() && !ignoresQuit;
  // The new count is stored before the throw, so a fault is reported once and not again by the
  // next frame.
  if (std::exchange(faultsSeen, Faults::Count()) < Faults::Count())
    throw DriveError("the game threw an exception (see the log)");
}

void Driver::RunTimedFrame(const Action& draw) {
  const Ref<Node> scene = Scenes::Root();
  const double milliseconds = Milliseconds([&] { Runtime::RunFrame(draw); });
  // A scene is built at the end of one frame and starts in the next.
  if (sceneIsNew) buildMilliseconds += milliseconds;
  // The reference taken before the frame is empty afterwards if that root is gone, which marks the
  // frame that built a new scene. The next frame's time is then added to it.
  sceneIsNew = !scene;
  if (sceneIsNew) buildMilliseconds = milliseconds;
}

bool Driver::IsPictureDue() {
  if (secondsPerPicture <= 0 || ++framesSincePicture < FramesIn(secondsPerPicture)) return false;
  framesSincePicture = 0;
  return true;
}

void Driver::Wait(double seconds) {
  for (int frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

// Tests before each frame and once after the last: a limit of 2 frames allows three tests, and a
// condition already true runs no frame.
void Driver::Until(const std::function<bool()>& condition, double seconds, std::string_view what) {
  for (int frames = FramesIn(seconds); !condition(); --frames) {
    if (frames <= 0)
      throw DriveError(fmt::format("{} within {} s, in the scene {}", what, seconds, Scenes::ActiveName()));
    Frame();
  }
}

void Driver::AwaitScene() {
  Until([] { return !SceneLoader::IsActive(); }, 10, "the scene did not open");
}

void Driver::Touch(Kind kind, Vec2 screenPoint, int finger) { Input::Queue({kind, finger, screenPoint}); }

void Driver::Tap(Vec2 screenPoint) {
  Touch(Kind::Down, screenPoint);
  Frame();
  Touch(Kind::Up, screenPoint);
  Frame();
}

// Takes two frames more than the duration, for press and release. With 4 frames the moves land at
// 1/4, 2/4, 3/4 and the end; with 0 there are none.
void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Touch(Kind::Down, from);
  Frame();
  for (int frame = 1, frames = FramesIn(seconds); frame <= frames; ++frame) {
    Touch(Kind::Move, Lerp(from, to, static_cast<float>(frame) / frames));
    Frame();
  }
  Touch(Kind::Up, to);
  Frame();
}

void Driver::Back() {
  Input::Queue({Kind::Back});
  Frame();
}

void Driver::Suspend(double seconds) {
  Runtime::SetPaused(true);
  stepped();
  Clock::Advance(seconds);
  Runtime::SetPaused(false);
  Frame();
}

// Game time can outrun real time, so while a request is pending this spends up to one frame's real
// time on it.
void Driver::KeepPaceWithRequests() {
  using Steady = std::chrono::steady_clock;
  using Duration = std::chrono::duration<double>;
  const auto start = Steady::now();
  while (Http::IsBusy()) {
    const double left = kFrameSeconds - Duration(Steady::now() - start).count();
    if (left <= 0) break;
    Http::Wait(left);
    Http::Poll();
  }
}

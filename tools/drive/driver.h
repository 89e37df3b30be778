#pragma once

#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/options.h"
#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/input/input_event.h"

/// A command of a script that could not be carried out.
struct DriveError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct DriverOptions : Options {
  std::uint64_t seed = 1;
  std::string locale = "en_US";
  std::string clock = "2026-01-15 09:00:00";
};

/// The whole game with a script in place of the player, on a virtual clock. One per process.
///
///     Driver driver;
///     driver.Run("boot\n tap StageSelectButton\n until scene StageSelect");
class Driver {
 public:
  explicit Driver(const DriverOptions& options = {});
  Driver(const Driver&) = delete;
  Driver& operator=(const Driver&) = delete;
  /// Quits the game as closing its window would.
  ~Driver();

  /// Carries out the commands, one a line. The first that fails throws a `DriveError` that names it.
  void Run(std::string_view script);
  void Run(std::istream& script);

  void Boot(std::string_view scene = "Title");
  void Frame(const Action& draw = {});
  void Wait(double seconds);
  /// Fails with `what` when the condition has not come true within that much game time.
  void Until(const std::function<bool()>& condition, double seconds, std::string_view what);

  /// Waits until a change of scene is over.
  void AwaitScene();

  /// One raw touch at a screen point, which takes effect in the next frame.
  void Touch(InputEvent::Kind kind, Vec2 screenPoint, int finger = kFinger);
  void Tap(Vec2 screenPoint);
  void Drag(Vec2 from, Vec2 to, double seconds);
  void Back();
  /// Pauses the application while the wall clock moves on by that much.
  void Suspend(double seconds);

  /// Whether the game has asked to quit. No frame runs after that.
  bool hasQuit = false;
  bool ignoresQuit = false;
  /// The links that the game has asked the system to open.
  std::vector<std::string> openedLinks;
  /// The tools' own luck, apart from the game's.
  RandomSource random;
  std::ostream* answers = &std::cout;
  /// The game time between two pictures that are drawn unasked; 0 for none.
  double secondsPerPicture = 0;
  /// Raised after each frame and each pause, which are the only moments at which the game saves.
  Event<> stepped;
  /// How long the last scene took to build, wake and start.
  double buildMilliseconds = 0;

 private:
  /// Unlike any that a script or the autoplayer names.
  static constexpr int kFinger = 100;

  void KeepPaceWithRequests();
  void RunTimedFrame(const Action& draw);
  bool IsPictureDue();

  std::filesystem::path temporaryProfile;
  bool booted = false;
  int faultsSeen = 0;
  int framesSincePicture = 0;
  bool sceneIsNew = false;
};

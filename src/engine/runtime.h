#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/scene/scenes.h"

/// What the runtime needs to know of a game.
struct GameDefinition {
  std::vector<SceneDefinition> scenes;
  /// The start hooks.
  std::vector<Action> beforeFirstScene;
  std::vector<Action> afterFirstScene;
};

/// Runs the game frame by frame. The window, the driver and the tests all go through it.
class Runtime {
 public:
  /// Loads the first scene, between the start hooks.
  static void Boot(const GameDefinition& game, int firstScene = 0);

  /// One frame of 1/60 s. `draw`, when given, is called at the point where the picture is taken.
  static void RunFrame(const Action& draw = {});

  /// Tells the game that the application was put away or has come back. The host runs no frames in between.
  static void SetPaused(bool paused);
  static bool IsPaused() { return paused; }

  /// Something that is not the game, such as a full-screen ad, lies over it: game time stands still whatever its scale,
  /// and the back key goes to `onBack` alone.
  static void Cover(Action onBack) { coverBack = std::move(onBack); }
  static void Uncover() { coverBack = nullptr; }
  static bool IsCovered() { return static_cast<bool>(coverBack); }

  /// Asks the host to end the program after this frame.
  static void RequestQuit() { quitRequested = true; }
  /// Answers true once per request.
  static bool TakeQuitRequest() { return std::exchange(quitRequested, false); }
  /// Tells the game that the program is ending.
  static void Shutdown();

 private:
  static void RunFixedSteps();
  static void GiveBackKeyToCover();

  static inline Action coverBack;
  static inline bool paused = false;
  static inline bool quitRequested = false;
  static inline double fixedStepsOwed = 0;
};

#pragma once

#include <string_view>

#include "engine/scene/node.h"

/// Decides what the back key does in every scene, and counts the total play time. It lives for the whole run.
class OldMainManager : public Component {
 public:
  static inline Ref<OldMainManager> Instance;

  /// For a scene's manager as it starts: forgets the last scene's dialogs. An action lasts as long as its scene.
  static void NewSceneBackAction(Action action);
  /// Replaces the action and keeps the dialogs.
  static void SetBackAction(Action action);
  static Action GetBackAction();

  /// While set, the back key does nothing.
  static inline bool SetBackLock = false;

  /// Shows a dialog so that the back key closes it, or closes it.
  static void DialogActive(bool on, Ref<Node> dialog);
  static void BackHideAdd(Ref<Node> dialog);
  /// Takes the lowest dialog of that name off the stack.
  static void BackHideReMove(std::string_view name);
  static void BackHideClear();

  /// Closes the topmost open dialog, or with none open runs the scene's action.
  static void PlayBackAction();

  /// In seconds of game time.
  float AllPlayTime = 0;
  /// Counts on from the stored play time.
  void ReadPlayTime();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
};

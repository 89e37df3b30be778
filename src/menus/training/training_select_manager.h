#pragma once

#include "training/training_game_controller.h"

/// The screen on which a free drill is chosen.
class TrainingSelectManager {
 public:
  /// What the training scene plays next.
  static inline TrainingGameController::TrainingMenu menu = TrainingGameController::TrainingMenu::Tutorial;
};

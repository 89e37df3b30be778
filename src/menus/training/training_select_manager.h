#pragma once

#include <array>

#include "training/training_game_controller.h"

class CanvasGroup;
class PageController;
class PointCost;

/// The screen on which a free drill is chosen.
class TrainingSelectManager : public Component {
 public:
  /// What the training scene plays next.
  static inline TrainingGameController::TrainingMenu menu = TrainingGameController::TrainingMenu::Tutorial;
  /// The points that a retry costs at each level, the same for every drill. The start itself is free.
  static constexpr std::array TrainingCost{10, 20, 50};

  void LevelEasy() { SelectLevel(0, "easyChenge"); }
  void LevelNormal() { SelectLevel(1, "normalChenge"); }
  void LevelHard() { SelectLevel(2, "hardChenge"); }
  /// Starts the drill on the carousel's page at the chosen level.
  void LevelSelectButton() const;
  static void RacketSelectButton();
  static void TitleButton();

  void Start() override;

  Ref<Node> trainingTutorialDialog;
  Ref<PageController> pageController;
  Ref<PointCost> cost;

 private:
  void SelectLevel(int level, std::string_view logEntry);
  void PlayCheck() const;

  int selectLevel = 0;
};

/// One drill's card, whose words fade as it leaves the middle of the carousel.
class TrainingSelectNode : public Component {
 public:
  void LateUpdate() override;

  Ref<Node> canvasFrame;
  Ref<CanvasGroup> textGroup;
};

#include "app/game.h"

GameDefinition DefineGame() {
  GameDefinition game;
  // In the order of SceneName.
  game.scenes = {
      {"ATT", nullptr},
      {"Main", nullptr},
      {"Title", nullptr},
      {"Game", nullptr},
      {"Ranking", nullptr},
      {"RacketSelect", nullptr},
      {"Training", nullptr},
      {"TrainingSelect", nullptr},
      {"ChallengeSelect", nullptr},
      {"StageSelect", nullptr},
      {"LevelSelect", nullptr},
      {"PlayData", nullptr},
      {"OffLineBattle", nullptr},
      {"OffLineBattleSetting", nullptr},
      {"Cushion", nullptr},
  };
  return game;
}

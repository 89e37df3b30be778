/*
 * Numbers the scenes and gives each the name it is loaded by. The number serves as the index into
 * the name table, so both lists must change together.
 */
#pragma once

#include <array>
#include <string_view>

/// The scenes, in build order.
enum class SceneName {
  ATT,
  Main,
  // The boot manager repeats this position, 2, as kTitleScene, so a scene inserted above it would
  // shift what boot opens.
  Title,
  Game,
  Ranking,
  RacketSelect,
  Training,
  TrainingSelect,
  ChallengeSelect,
  StageSelect,
  LevelSelect,
  PlayData,
  OffLineBattle,
  OffLineBattleSetting,
  Cushion,
};

constexpr std::string_view NameOf(SceneName scene) {
  // One name for each enumerator, in the same order: Game has the value 3 and finds "Game" at
  // index 3.
  constexpr std::array kNames = {"ATT",
                                 "Main",
                                 "Title",
                                 "Game",
                                 "Ranking",
                                 "RacketSelect",
                                 "Training",
                                 "TrainingSelect",
                                 "ChallengeSelect",
                                 "StageSelect",
                                 "LevelSelect",
                                 "PlayData",
                                 "OffLineBattle",
                                 "OffLineBattleSetting",
                                 "Cushion"};
  return kNames[static_cast<std::size_t>(scene)];
}

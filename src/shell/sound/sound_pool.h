/*
 * Turns a `SoundName` member into the name of its clip by using the member's value as an index.
 */
#pragma once

#include <array>
#include <string_view>

#include "shell/sound/sound_name.h"

/// The names of the clips, in the order of `SoundName`.
struct SoundPool {
  static constexpr auto Bgm = std::to_array<std::string_view>({"BGM_Title", "BGM_GameNormal", "BGM_GameTraining"});
  // `SoundManager` makes its effect sources in this order, so `SeSource` depends on it as well as
  // `NameOf`: `SE_Bound` has the value 2, and index 2 here is "SE_Bound".
  static constexpr auto Se = std::to_array<std::string_view>(
      {"SE_ButtonNormal", "SE_ButtonCancel", "SE_Bound",          "SE_RacketHit",   "SE_RacketHitSmash",
       "SE_PlayerPoint",  "SE_EnemyPoint",   "SE_Break",          "SE_AreaBound",   "SE_BestScore",
       "SE_StatusUP",     "SE_RacketSet",    "SE_CoinGet",        "SE_Gacha_1",     "SE_Gacha_2",
       "SE_Gacha_3",      "ME_ResultClear",  "ME_ResultGameOver", "ME_BattleStart", "ME_TrainingStart"});

  static constexpr std::string_view NameOf(SoundName::Bgm bgm) { return Bgm.at(static_cast<std::size_t>(bgm)); }
  static constexpr std::string_view NameOf(SoundName::Se se) { return Se.at(static_cast<std::size_t>(se)); }
};

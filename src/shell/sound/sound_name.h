#pragma once

/// Every clip that the game plays. A member's name is that of its file in assets/audio.
namespace SoundName {

enum class Bgm { BGM_Title, BGM_GameNormal, BGM_GameTraining };

/// Effects, and the jingles (`ME_`) that are played as effects.
enum class Se {
  SE_ButtonNormal,
  SE_ButtonCancel,
  SE_Bound,
  SE_RacketHit,
  SE_RacketHitSmash,
  SE_PlayerPoint,
  SE_EnemyPoint,
  SE_Break,
  SE_AreaBound,
  SE_BestScore,
  SE_StatusUP,
  SE_RacketSet,
  SE_CoinGet,
  SE_Gacha_1,
  SE_Gacha_2,
  SE_Gacha_3,
  ME_ResultClear,
  ME_ResultGameOver,
  ME_BattleStart,
  ME_TrainingStart,
};

}  // namespace SoundName

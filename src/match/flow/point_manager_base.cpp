/*
 * Scores a match point by point and reports its end through the virtual WinResult and LoseResult.
 * EndSet moves a finished game into two parallel lists, from which SetsWon derives the games won,
 * so no separate count has to be kept in step. OpenResult raises gameEnd, which the controller
 * reads after SetChenge returns.
 */
#include "match/flow/point_manager_base.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/ui/label.h"
#include "match/flow/game_controller_base.h"
#include "match/flow/judge.h"
#include "match/result/result.h"
#include "shell/sound/sound_manager.h"

bool PointManagerBase::SetChenge(bool isPlayer) {
  const int scored = ++(isPlayer ? playerScore : enemyScore);
  const int other = isPlayer ? enemyScore : playerScore;
  SoundManager::PlaySe(isPlayer ? SoundName::Se::SE_PlayerPoint : SoundName::Se::SE_EnemyPoint);
  // Deuce also holds at 11 - 10, so the banner needs level scores as well.
  if (Deuce() && scored == other) judge->DeuseJudge();

  // With games to 11, 11 - 10 plays on and 12 - 10 ends.
  const bool setEnd = scored >= winSetPoint && scored - other >= 2;
  if (setEnd) EndSet();
  WriteScore();
  return setEnd;
}

bool PointManagerBase::Deuce() const {
  return std::min(playerScore, enemyScore) >= winSetPoint - 1 && std::abs(playerScore - enemyScore) <= 1;
}

void PointManagerBase::SendScoreAdd(const std::string& score) {
  if (!sendSetPoint.empty()) sendSetPoint += " , ";
  sendSetPoint += score;
  Log::Info("{}", sendSetPoint);
}

void PointManagerBase::EndSet() {
  SendScoreAdd(fmt::format("{} - {}", playerScore, enemyScore));
  playerPointList.push_back(std::exchange(playerScore, 0));
  enemyPointList.push_back(std::exchange(enemyScore, 0));

  // Of 3 games, 3 / 2 = 1, so the second one won decides the match.
  if (SetsWon(true) > setCount / 2) {
    WinResult();
  } else if (SetsWon(false) > setCount / 2) {
    LoseResult();
  }
}

int PointManagerBase::SetsWon(bool byPlayer) const {
  int won = 0;
  // A finished game is never level, so one that the player did not win is the opponent's.
  for (std::size_t i = 0; i < playerPointList.size(); ++i) won += (playerPointList[i] > enemyPointList[i]) == byPlayer;
  return won;
}

void PointManagerBase::WriteScore() const {
  playerScoreText->SetText(std::to_string(playerScore));
  enemyScoreText->SetText(std::to_string(enemyScore));
  playerSetCount->SetText(std::to_string(SetsWon(true)));
  enemySetCount->SetText(std::to_string(SetsWon(false)));
}

void PointManagerBase::OpenResult(bool winIsPlayer) const {
  GameControllerBase::gameEnd = true;
  result->WriteSets(playerPointList, enemyPointList);
  result->ResultStart(winIsPlayer);
}

/*
 * Tells the base racket which of the two chosen rackets to use, and passes a shot on to the other
 * player's racket and camera.
 */
#include "match/two_player/racket_off_line.h"

#include "match/camera/camera_move.h"
#include "menus/two_player/off_line_battle_setting_manager.h"

int RacketOffLine::PlayerRacketNumber() const {
  return isPlayer1 ? OffLineBattleSettingManager::Player1Racket : OffLineBattleSettingManager::Player2Racket;
}

void RacketOffLine::HandOver(const Shot& shot) {
  enemyPlayer->AIMoveCheck(shot);
  enemyPlayer->mainCamea->MoveCheck(shot);
}

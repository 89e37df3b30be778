/*
 * Collects both players' rackets, the first server, the score preset and the gimmick in static
 * fields, so that the screen reopens with the last choices. Rule changes are copied to the match
 * controller at once, while racket choices arrive through callbacks from the two carousels. The
 * match begins from whichever ready button completes the pair.
 */
#include "menus/two_player/off_line_battle_setting_manager.h"

#include "data/mst_data.h"
#include "data/save_data.h"
#include "engine/ui/label.h"
#include "match/two_player/off_line_game_controller.h"
#include "menus/two_player/infinite_scroll.h"
#include "menus/two_player/racket_carousel.h"
#include "menus/two_player/racket_status_check.h"
#include "shell/navigation/old_main_manager.h"
#include "shell/navigation/scene_change.h"
#include "shell/text/local_names.h"

namespace {

std::vector<int> OwnedRackets() {
  std::vector<int> owned;
  for (int index = 0; index < MstData::kRacketCount; ++index) {
    // Saved rackets are looked up by a number from 1, while the list holds indices from 0.
    if (SaveData::RacketOpenLoad(index + 1) == 1) owned.push_back(index);
  }
  return owned;
}

}  // namespace

void OffLineBattleSettingManager::Start() {
  OldMainManager::NewSceneBackAction(Title);
  TurnArrow();
  WriteRules();
  const std::vector<int> owned = OwnedRackets();
  // No name or meter is filled here: the carousel reports its centred racket on its first update,
  // and that call fills them.
  player1.racketScroll->Initialize(Player1Racket, owned, [this](int racket) { ParameterChenge(true, racket); });
  player2.racketScroll->Initialize(Player2Racket, owned, [this](int racket) { ParameterChenge(false, racket); });
  gimmickInfinitScroll->Initialize(GimmickNumber);
  scoreInfinitScroll->Initialize(SelectScoreNumber);
}

void OffLineBattleSettingManager::TurnArrow() const {
  serverRotationParent->SetLocalEuler({0, 0, FirstServeIsPlayer1 ? 0 : 180});
}

void OffLineBattleSettingManager::WriteRules() {
  // This also runs at the start, so the match gets valid rules even if neither scroll is touched.
  // An index outside the presets throws.
  OffLineGameController::WinSetPoint = scoreNumbers.at(SelectScoreNumber).points;
  OffLineGameController::SetCount = scoreNumbers.at(SelectScoreNumber).games;
  OffLineGameController::GimmickNumber = GimmickNumber;
}

void OffLineBattleSettingManager::FirstServerChenge() {
  FirstServeIsPlayer1 = !FirstServeIsPlayer1;
  TurnArrow();
}

void OffLineBattleSettingManager::ScoreChenge(bool up) {
  scoreInfinitScroll->ButtonMoveHeight(up);
  // The scroll already names its target while it is still moving. A press that it ignored leaves
  // the number as it was, so writing the rules again changes nothing.
  SelectScoreNumber = scoreInfinitScroll->Selected();
  WriteRules();
}

void OffLineBattleSettingManager::GimmickChange(bool up) {
  gimmickInfinitScroll->ButtonMoveHeight(up);
  GimmickNumber = gimmickInfinitScroll->Selected();
  WriteRules();
}

void OffLineBattleSettingManager::Ready(bool isPlayer1) {
  Side& side = isPlayer1 ? player1 : player2;
  side.ready = !side.ready;
  side.readyButton->SetActive(!side.ready);
  side.cancelButton->SetActive(side.ready);
  side.nonTouchFilter->SetActive(side.ready);
  // The first player to get ready stops here and can still cancel; the battle is counted only when
  // both are ready.
  if (!player1.ready || !player2.ready) return;
  SceneChange::FadeCanvasGroup(SceneName::OffLineBattle);
  ++SaveData::OffLineBattleCount;
}

void OffLineBattleSettingManager::Title() { SceneChange::FadeCanvasGroup(SceneName::Title); }

void OffLineBattleSettingManager::ParameterChenge(bool isPlayer1, int racketNumber) {
  (isPlayer1 ? Player1Racket : Player2Racket) = racketNumber;
  const Side& side = isPlayer1 ? player1 : player2;
  side.status->ParameterChenge(racketNumber);
  side.racketNameText->SetText(LocalName(MstData::RacketMsts.at(racketNumber)));
}

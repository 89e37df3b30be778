/*
 * Keeps count of the serves left in the present turn and redraws both sides' lines and icons from
 * it. `ServeCountCheck` sets the count afresh, and `ServeHit` then takes one off for each serve.
 */
#include "match/flow/score_board.h"

#include "engine/scene/node.h"
#include "match/flow/match_controller_base.h"

namespace {

// With two serves left, icons 0 and 1 light up. The receiver's stay dark whatever the count.
void ShowIcons(const ScoreBoard::Side& side, bool serves, int servesLeft) {
  for (int i = 0; i < std::ssize(side.serveIcons); ++i) side.serveIcons[i]->SetActive(serves && i < servesLeft);
}

}  // namespace

void ScoreBoard::ServeCountCheck(int serveNumber, bool serverIsPlayer) {
  servesLeft = MatchControllerBase::kServesPerTurn - serveNumber;
  ServerLineChenge(serverIsPlayer);
  IconsCheck(serverIsPlayer);
}

void ScoreBoard::ServeHit(bool serverIsPlayer) {
  --servesLeft;
  IconsCheck(serverIsPlayer);
}

void ScoreBoard::ServerLineChenge(bool serverIsPlayer) const {
  player.serverLine->SetActive(serverIsPlayer);
  enemy.serverLine->SetActive(!serverIsPlayer);
}

void ScoreBoard::IconsCheck(bool serverIsPlayer) const {
  ShowIcons(player, serverIsPlayer, servesLeft);
  ShowIcons(enemy, !serverIsPlayer, servesLeft);
}

#include "match/flow/score_board.h"

#include "engine/scene/node.h"
#include "match/flow/match_controller_base.h"

namespace {

void ShowSide(const ScoreBoard::Side& side, bool serves, int servesLeft) {
  side.serverLine->SetActive(serves);
  for (int i = 0; i < std::ssize(side.serveIcons); ++i) side.serveIcons[i]->SetActive(serves && i < servesLeft);
}

}  // namespace

void ScoreBoard::ServeCountCheck(int serveNumber, bool serverIsPlayer) {
  servesLeft = MatchControllerBase::kServesPerTurn - serveNumber;
  IconsCheck(serverIsPlayer);
}

void ScoreBoard::ServeHit(bool serverIsPlayer) {
  --servesLeft;
  IconsCheck(serverIsPlayer);
}

void ScoreBoard::IconsCheck(bool serverIsPlayer) const {
  ShowSide(player, serverIsPlayer, servesLeft);
  ShowSide(enemy, !serverIsPlayer, servesLeft);
}

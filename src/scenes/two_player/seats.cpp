/*
 * Gives each of two players facing each other a name, a colour and a place.
 */
#include "scenes/two_player/seats.h"

#include "text/two_players.h"

Caption SeatName(bool isPlayer1) { return isPlayer1 ? Text::PlayerOne : Text::PlayerTwo; }

Color SeatColor(bool isPlayer1) { return isPlayer1 ? Theme::kBlue : Theme::kRed; }

Node& AddSeat(Node& parent, bool isPlayer1, Vec2 size, float distance) {
  // A distance of 290 puts player 1 at y = -290 and player 2 at 290.
  Node& seat = AddNode(parent, isPlayer1 ? "Player1" : "Player2", size, {0, isPlayer1 ? -distance : distance});
  seat.SetLocalEuler({0, 0, isPlayer1 ? 0 : 180});
  return seat;
}

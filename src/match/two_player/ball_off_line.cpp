/*
 * Lets a touch toss the ball only in the frame in which it begins, and only where player 1's
 * camera owns its position.
 */
#include "match/two_player/ball_off_line.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "match/camera/camera_move.h"
#include "match/flow/game_controller_base.h"

bool BallOffLine::TossTapped() const {
  const Camera& camera = *gameControllerBase->mainCamera->mainCamera;
  return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
    return touch.phase == Touch::Phase::Began && camera.Owns(touch.position);
  });
}

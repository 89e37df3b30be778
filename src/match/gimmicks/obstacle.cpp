/*
 * Answers a touch of the ball with a sound and `onHit`, and ignores other colliders.
 */
#include "match/gimmicks/obstacle.h"

#include "engine/physics/collider.h"
#include "match/ball/table_frame.h"
#include "shell/sound/sound_manager.h"

void Obstacle::OnCollisionEnter(Collider& other) {
  if (other.Tag() != TableFrame::kBallTag) return;
  SoundManager::PlaySe(SoundName::Se::SE_AreaBound);
  onHit();
}

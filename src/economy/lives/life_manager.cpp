/*
 * Counts down to the next life in SaveData::LifeCounter while a scene runs, and catches up from
 * the saved LifeMoveTime after a start or a resume. StartCountdown sets both together, and
 * AwakeLifeCheck moves both on. A counter at zero or below means that no countdown runs, which
 * UseLife relies on to start one.
 */
#include "economy/lives/life_manager.h"

#include <cmath>

#include "data/save_data.h"
#include "data/server_save.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/clock.h"

namespace {

bool LivesAreFull() { return SaveData::LifeCount >= ServerSave::LifeMax; }

/// Never zero, whatever the server sent.
double SecondsPerLife() { return std::max<int>(ServerSave::LifeRecoveryTime, 1); }

void StartCountdown() {
  SaveData::LifeCounter = static_cast<float>(SecondsPerLife());
  SaveData::LifeMoveTime = Clock::Now().ToString();
}

}  // namespace

bool LifeManager::UseLife(int useCount) {
  if (SaveData::LifeCount < useCount) return false;
  SaveData::LifeCount -= useCount;
  // A countdown already under way goes on, so spending a second life does not lose the wait so
  // far.
  if (!LivesAreFull() && SaveData::LifeCounter <= 0) {
    StartCountdown();
    Log::Info("時間計測開始");
  }
  return true;
}

void LifeManager::LifeAdd(int addLife) {
  SaveData::LifeCount += addLife;
  if (LivesAreFull()) SaveData::LifeCounter = 0;
}

std::string LifeManager::RecoveryTimeCheck() {
  if (LivesAreFull()) return {};
  constexpr double kLongestShown = 1000 * 60 - 1;
  // One is added before the fraction is cut: 1144.2 seconds left become 1145 and show as 19:05.
  // The upper bound shows as 999:59.
  const int seconds = static_cast<int>(std::clamp(SaveData::LifeCounter + 1.0, 0.0, kLongestShown));
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void LifeManager::AwakeLifeCheck() {
  if (LivesAreFull()) return;
  lifeCheck = true;
  const std::optional<DateTime> anchor = DateTime::Parse(SaveData::LifeMoveTime.Get());
  if (!anchor) return;

  const double elapsed = Clock::Now() - *anchor;
  const double missing = ServerSave::LifeMax - SaveData::LifeCount;
  // With 1200 seconds a life, 3000 elapsed and four missing, this earns 2; the anchor then moves
  // on by 2400 and the counter gets the remaining 600. A clock set back earns none.
  const int earned = static_cast<int>(std::clamp(elapsed / SecondsPerLife(), 0.0, missing));
  LifeAdd(earned);
  if (LivesAreFull()) return;
  SaveData::LifeMoveTime = anchor->AddSeconds(earned * SecondsPerLife()).ToString();
  SaveData::LifeCounter = static_cast<float>(SecondsPerLife() - std::fmod(elapsed, SecondsPerLife()));
}

void LifeManager::Update() {
  if (std::exchange(lifeCheck, false) || LivesAreFull()) return;
  SaveData::LifeCounter -= Time::kStep;  // Unscaled: lives come back during a pause too.
  if (SaveData::LifeCounter > 0) return;
  LifeAdd(1);
  if (!LivesAreFull()) StartCountdown();
}

void LifeManager::OnApplicationPause(bool paused) {
  if (paused) return;
  AwakeLifeCheck();
  Log::Info("復帰でのライフ確認");
}

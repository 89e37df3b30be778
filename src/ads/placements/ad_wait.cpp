/*
 * Blocks the screen and the back key while a placement waits for an ad, and frees them when the
 * count runs out or a placement calls `Release`.
 */
#include "ads/placements/ad_wait.h"

#include "engine/runtime.h"
#include "shell/boot/main_manager.h"
#include "shell/navigation/old_main_manager.h"

namespace {

/// Time for the service to say that an ad which has left the screen was closed.
constexpr float kCloseReportSeconds = 1;

void Block(bool on) {
  if (MainManager::Instance && MainManager::Instance->loadingObject)
    MainManager::Instance->loadingObject->SetActive(on);
  OldMainManager::SetBackLock = on;
}

}  // namespace

void AdWait::Begin(float seconds) {
  loadStarted = true;
  loadEndTimer = seconds;
  Block(true);
}

void AdWait::Extend(float seconds) {
  loadStarted = true;
  loadEndTimer = std::max(loadEndTimer, seconds);
}

bool AdWait::RunsOut(float seconds) {
  if (!loadStarted) return false;
  loadEndTimer -= seconds;
  // Comes before the check, so the count cannot end under an ad: with 0.01 left and a step of
  // 0.02, it goes back up to 1.
  if (Runtime::IsCovered()) Extend(kCloseReportSeconds);
  if (loadEndTimer >= 0) return false;
  loadStarted = false;
  Release();
  return true;
}

void AdWait::Release() { Block(false); }

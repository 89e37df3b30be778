#include "training/tutorial/tutorial_check.h"

#include "data/save_data.h"
#include "engine/core/log.h"
#include "online/clients/game_history.h"

bool TutorialCheck::SendTutorialNumber(int tutorialNumber) {
  if (tutorialNumber != kSkipped && SaveData::TutorialPlayNumber >= tutorialNumber) return false;
  SaveData::TutorialPlayNumber = tutorialNumber;
  Store::Save();
  Log::Info("Tutorial progress: {}", tutorialNumber);
  if (SaveData::GenerateId != "") QL::BrimtideUserManager::Send();
  return true;
}

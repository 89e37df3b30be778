#include "match/gimmicks/gimmick_manager.h"

#include "engine/scene/node.h"

void GimickManager::GimmickActive(int gimmickNumber) {
  if (gimmickNumber < 0 || gimmickNumber >= std::ssize(gimick)) return;
  GimmickCheck = gimmickNumber;
  GimmickChenge(gimmickNumber);
}

void GimickManager::GimmickChenge(int number) {
  const Ref<Node> chosen = gimick[number];
  // The others go first: a table that is hidden gives the computer its plain aim back.
  for (const Ref<Node>& table : gimick) {
    if (&*table == &*chosen) continue;
    table->Hide();
    table->Destroy();
  }
  chosen->Show();
  gimick = {chosen};
}

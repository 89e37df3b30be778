/*
 * Keeps a stack of dialogs and one scene action, and gives each back press to the topmost open
 * dialog or, failing that, to the action. The persistent component polls the key, drives the
 * DialogQueue and adds up the play time, which it holds in memory and copies to the save on pause
 * and on quit.
 */
#include "shell/navigation/old_main_manager.h"

#include "data/save_data.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/store/store.h"
#include "shell/navigation/dialog_queue.h"
#include "shell/navigation/scene_change.h"
#include "shell/text/language.h"
#include "shell/widgets/dialog_open_close.h"

namespace {

Action backAction;
// The last entry is the topmost dialog. Entries may outlast their dialogs, so readers must expect
// nodes that are gone or already closed.
std::vector<Ref<Node>> backHideList;

}  // namespace

void OldMainManager::NewSceneBackAction(Action action) {
  BackHideClear();
  SetBackAction(std::move(action));
}

void OldMainManager::SetBackAction(Action action) {
  // Tied to the scene's root, so that it cannot act on a scene that is gone. An empty action is
  // stored as null instead of being wrapped, because PlayBackAction tests whether there is one.
  backAction = action ? Action(Scenes::Root().WhileAlive(std::move(action))) : nullptr;
}

Action OldMainManager::GetBackAction() { return backAction; }

void OldMainManager::DialogActive(bool on, Ref<Node> dialog) {
  if (on) {
    BackHideAdd(dialog);
    DialogOpenClose::Show(*dialog);
  } else {
    BackHideReMove(dialog->name);
    DialogOpenClose::Dismiss(*dialog);
  }
}

void OldMainManager::BackHideAdd(Ref<Node> dialog) { backHideList.push_back(dialog); }

void OldMainManager::BackHideReMove(std::string_view name) {
  const auto entry =
      std::ranges::find_if(backHideList, [&](Ref<Node> dialog) { return dialog && dialog->name == name; });
  if (entry != backHideList.end()) backHideList.erase(entry);
}

void OldMainManager::BackHideClear() { backHideList.clear(); }

void OldMainManager::PlayBackAction() {
  if (SetBackLock) return;
  // A dialog closed in another way can still be on the stack, and it is dropped without using up
  // the press. With A open and a closed B above it, one press removes B and dismisses A.
  while (!backHideList.empty()) {
    const Ref<Node> dialog = backHideList.back();
    backHideList.pop_back();
    if (dialog && DialogOpenClose::IsOpen(*dialog)) return DialogOpenClose::Dismiss(*dialog);
  }
  // A copy, since the action may replace itself.
  if (const Action action = backAction) action();
}

void OldMainManager::ReadPlayTime() { AllPlayTime = SaveData::AllPlayTime; }

void OldMainManager::Awake() {
  Instance = this;
  GetNode().Persist();
  Scenes::loaded.Add(*this, [](const std::string&) { DialogQueue::NewScene(); });
}

void OldMainManager::Start() {
  Language::SetLanguage();
  SaveData::LogInCount += 1;
  ReadPlayTime();
  Language::SetDefaultCountry();
}

void OldMainManager::Update() {
  AllPlayTime += Time::Delta();
  // A press during a scene change is ignored, so it cannot start anything while the old scene is
  // on its way out.
  if (Input::BackPressed() && !SceneLoader::IsActive()) PlayBackAction();
  DialogQueue::Update();
}

void OldMainManager::OnApplicationPause(bool paused) {
  if (paused) {
    // Written out at once, since a paused app may be ended without coming back.
    SaveData::AllPlayTime = AllPlayTime;
    Store::Save();
  } else {
    ReadPlayTime();
  }
}

void OldMainManager::OnApplicationQuit() { SaveData::AllPlayTime = AllPlayTime; }

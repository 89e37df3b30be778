/*
 * Runs a scene change as a routine on a persistent node, so that it survives the scene it leaves.
 * The effect covers the old scene, the new one is loaded, and the effect idles and then uncovers
 * it; its own node persists until LoadEnd destroys it. While the routine runs,
 * SceneLoader::IsActive turns further changes away and keeps the back key quiet.
 */
#include "shell/navigation/scene_change.h"

#include "engine/runtime.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "shell/boot/main_manager.h"

namespace {

/// The persistent host of the running change.
class SceneLoaderThread : public Component {
 public:
  static SceneLoaderThread& Get() {
    static Ref<SceneLoaderThread> instance;
    // Created on first use, and again if the node has gone.
    if (!instance) instance = Scenes::PersistentRoot().AddChild("SceneLoaderThread").Add<SceneLoaderThread>();
    return *instance;
  }

  bool IsActive() const { return change.IsRunning(); }
  void ChangeScene(std::string sceneName, Ref<ISceneLoadEvent> effect) {
    change = StartRoutine(Change(std::move(sceneName), effect));
  }

 private:
  // Waits a frame before each call, so even a step that answers true at once, like the idle step
  // of the fade, takes one frame.
  static Routine RunStep(Ref<ISceneLoadEvent> effect, bool (ISceneLoadEvent::*step)()) {
    do {
      co_await NextFrame();
    } while (!(*effect.*step)());
  }

  static Routine Change(std::string sceneName, Ref<ISceneLoadEvent> effect) {
    effect->LoadStart();
    co_await RunStep(effect, &ISceneLoadEvent::LoadEffectOut);
    // An empty name stands for the first scene in build order.
    sceneName.empty() ? Scenes::Load(0) : Scenes::Load(sceneName);
    co_await RunStep(effect, &ISceneLoadEvent::LoadEffectIdle);
    co_await RunStep(effect, &ISceneLoadEvent::LoadEffectIn);
    co_await NextFrame();
    effect->LoadEnd();
  }

  RoutineHandle change;
};

}  // namespace

void SceneChangeEffect::FadeCanvasGroup::LoadStart() {
  GetNode().Persist();
  GetNode().Show();
  image->alpha = color = 0;
}

void SceneChangeEffect::FadeCanvasGroup::LoadEnd() {
  GetNode().Hide();
  GetNode().Destroy();
}

// Clamping lands exactly on 0 or 1, which is why the exact comparison can succeed; the target must
// be one of these. At a speed of 0.3 the alpha goes 0.3, 0.6, 0.9, 1, and the fourth call answers
// true.
bool SceneChangeEffect::FadeCanvasGroup::FadeTowards(float target) {
  image->alpha = color = Clamp01(color + (target > 0 ? speed : -speed));
  return color == target;
}

void SceneLoader::ChangeScene(std::string_view sceneName, Ref<ISceneLoadEvent> effect) {
  if (IsActive()) return;
  if (!effect) return Scenes::Load(sceneName);
  SceneLoaderThread::Get().ChangeScene(std::string(sceneName), effect);
}

bool SceneLoader::IsActive() { return SceneLoaderThread::Get().IsActive(); }

void SceneChange::FadeCanvasGroup(std::string_view sceneName) {
  // Tested before the template is used: ChangeScene would drop the request too, but only after an
  // overlay had been made for it.
  if (SceneLoader::IsActive()) return;
  SceneLoader::ChangeScene(sceneName, effectTemplate ? &effectTemplate(Scenes::Root()) : nullptr);
}

bool SceneChange::IsInView() {
  // Before the boot manager exists there is no overlay to ask about, and an empty reference counts
  // as none.
  const Ref<Node> overlay = MainManager::Instance ? MainManager::Instance->loadingObject : Ref<Node>();
  return !SceneLoader::IsActive() && !Runtime::IsCovered() && !(overlay && overlay->IsActive());
}

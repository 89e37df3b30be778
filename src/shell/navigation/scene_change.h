#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "shell/navigation/scene_name.h"

class CanvasGroup;

/// An effect that hides a change of scene. Each step that answers a bool is called every frame until it answers true.
class ISceneLoadEvent : public Component {
 public:
  virtual void LoadStart() = 0;
  virtual bool LoadEffectOut() = 0;
  virtual bool LoadEffectIdle() = 0;
  virtual bool LoadEffectIn() = 0;
  virtual void LoadEnd() = 0;
};

namespace SceneChangeEffect {

/// Fades an overlay in over the old scene and away again over the new one.
class FadeCanvasGroup : public ISceneLoadEvent {
 public:
  void LoadStart() override;
  bool LoadEffectOut() override { return FadeTowards(1); }
  bool LoadEffectIdle() override { return true; }
  bool LoadEffectIn() override { return FadeTowards(0); }
  void LoadEnd() override;

  Ref<CanvasGroup> image;
  /// The change of alpha in each frame.
  float speed = 0.001f;

 private:
  bool FadeTowards(float target);

  float color = 0;
};

}  // namespace SceneChangeEffect

/// Runs one change of scene at a time, across the load.
class SceneLoader {
 public:
  /// Dropped while another change runs. Without an effect the scene is simply loaded.
  static void ChangeScene(std::string_view sceneName, Ref<ISceneLoadEvent> effect);
  static bool IsActive();
};

/// The way from one screen to another.
class SceneChange {
 public:
  /// Fades out, loads the scene and fades in. Touches and the back key are swallowed from this call until the end.
  static void FadeCanvasGroup(std::string_view sceneName);
  static void FadeCanvasGroup(SceneName scene) { FadeCanvasGroup(NameOf(scene)); }
  /// The scene is there for the player to see: it is not on its way out, and no ad, nor the overlay that waits for
  /// one, lies over it.
  static bool IsInView();

  static inline Template<SceneChangeEffect::FadeCanvasGroup> effectTemplate;
};

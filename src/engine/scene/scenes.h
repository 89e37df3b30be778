#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

class Node;

/// A scene's name and the function that builds it under an empty root.
struct SceneDefinition {
  std::string name;
  std::function<void(Node& root)> build;
};

/// The list of scenes and the one that is loaded.
class Scenes {
 public:
  /// A scene's place in the list is its index.
  static void SetList(std::vector<SceneDefinition> scenes);
  static const std::vector<SceneDefinition>& List();
  /// -1 when there is no such scene.
  static int IndexOf(std::string_view name);

  /// Replaces the scene at the end of this frame; the last request wins. An unknown scene is logged and ignored.
  static void Load(std::string_view name);
  static void Load(int index);

  /// -1 and the empty name before the first load.
  static int ActiveIndex();
  static const std::string& ActiveName();

  static Node& Root();
  /// The parent of everything that survives scene loads.
  static Node& PersistentRoot();

  /// Raised with the scene's name after each load, when its components have woken but not yet started.
  static inline Event<const std::string&> loaded;

 private:
  friend class Runtime;
  static void LoadPending();
};

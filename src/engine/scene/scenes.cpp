/*
 * Holds the scene list and changes scenes in two steps. `Load` only checks a request and notes it
 * in `pending`; `LoadPending`, which the runtime calls at the end of a frame, clears the old scene
 * and builds the new one. The new components are held asleep until the builder is through, and
 * `loaded` is raised after that.
 */
#include "engine/scene/scenes.h"

#include <optional>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace {

std::vector<SceneDefinition> list;
std::optional<int> pending;
int activeIndex = -1;
std::string activeName;

}  // namespace

void Scenes::SetList(std::vector<SceneDefinition> scenes) { list = std::move(scenes); }

const std::vector<SceneDefinition>& Scenes::List() { return list; }

int Scenes::IndexOf(std::string_view name) {
  const auto found = std::ranges::find(list, name, &SceneDefinition::name);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void Scenes::Load(std::string_view name) {
  const int index = IndexOf(name);
  if (index < 0) return Log::Error("There is no scene named '{}'", name);
  Load(index);
}

void Scenes::Load(int index) {
  if (index < 0 || index >= std::ssize(list) || !list[index].build) return Log::Error("There is no scene {}", index);
  pending = index;
}

int Scenes::ActiveIndex() { return activeIndex; }

const std::string& Scenes::ActiveName() { return activeName; }

Node& Scenes::Root() { return World::Get().SceneRoot(); }

Node& Scenes::PersistentRoot() { return World::Get().PersistentRoot(); }

void Scenes::LoadPending() {
  if (!pending) return;
  // Emptied before any hook or builder runs, so that a `Load` made by one of them is kept for the
  // next call.
  const int index = *std::exchange(pending, std::nullopt);
  // The last hooks still see the old scene's name and root.
  World::Get().ClearScene();
  activeIndex = index;
  Root().name = activeName = list[index].name;
  {
    const WakeLater whole;
    Guarded([&] { list[index].build(Root()); });
  }
  loaded(activeName);
}

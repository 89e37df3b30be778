#include "scenes/props/framed_set.h"

#include "engine/render/studio.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"

Node& AddFramedSet(Node& frame, Vec2 size) {
  // Not under the frame, whose moving and scaling is nothing to the models.
  Node& set = Scenes::Root().AddChild(frame.name + "Set");
  frame.size = size;
  frame.Add<Image>(set.Add<Studio>(size).Picture());
  return set;
}

#pragma once

#include "engine/ui/label.h"

/// An outline round the label on the same node, whose colour a screen can change.
class CircleOutline : public Component {
 public:
  explicit CircleOutline(Outline outline = {.distance = 1, .copies = 4}) : outline(outline) {}

  void SetEffectColor(Color color) {
    outline.color = color;
    if (IsRunning()) OnEnable();
  }

  void OnEnable() override { GetNode().Get<Label>().outline = outline; }
  void OnDisable() override { GetNode().Get<Label>().outline = {}; }

 private:
  Outline outline;
};

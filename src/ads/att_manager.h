#pragma once

#include "engine/scene/component.h"

/// The tracking-permission step. This platform has no such request, so it passes straight on.
class ATTManager : public Component {
 public:
  void Check(const Action& finishAction) const {
    if (finishAction) finishAction();
  }
};

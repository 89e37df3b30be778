#pragma once

#include "engine/scene/component.h"

class ATTManager;

/// The first thing that runs: starts the music and passes the tracking-permission step on the way to "Main".
class ATTFirst : public Component {
 public:
  Ref<ATTManager> attManager;

  void Awake() override;
};

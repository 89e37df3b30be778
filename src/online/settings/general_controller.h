#pragma once

#include "engine/scene/component.h"

/// Fetches the server's general settings each time it starts, and applies them. A value that makes no sense is ignored.
class GeneralController : public Component {
 public:
  static void GeneralGet();

  void Start() override { GeneralGet(); }
};

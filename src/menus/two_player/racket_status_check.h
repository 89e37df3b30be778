#pragma once

#include "engine/scene/component.h"

class Box;

/// The meters of the racket that one of two players has chosen.
class RacketStatusCheck : public Component {
 public:
  /// A stat without the racket's levels, and behind it the same with them.
  struct Meter {
    Ref<Box> base, upgraded;
  };

  Meter power, spin, control, stamina;

  void ParameterChenge(int racketNumber) const;
};

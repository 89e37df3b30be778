#pragma once

#include "data/country.h"
#include "engine/scene/component.h"

class CheckModelMove;
class GlobeMotion;
class ParameterCheck;

/// Shows who the centred row of the stage list or the ladder stands for, and keeps their racket turning.
class OpponentPreview : public Component {
 public:
  /// Turns the globe and shows the racket at index `number`. Cheap while nothing changes, so a row may call it always.
  void SelectNodeChenge(int number, Country country, bool isLock);

  void Update() override;

  Ref<GlobeMotion> globe;
  Ref<CheckModelMove> checkModelMove;
  Ref<ParameterCheck> parameterCheck;

 private:
  int modelCheckNumber = -1;
  bool lockCheck = false;
};

#pragma once

#include <vector>

#include "data/country.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

class Animator;

/// Turns the globe of a menu so that a country faces the viewer. The scene starts it on the first country.
class GlobeMotion : public Component {
 public:
  /// Does nothing for the country that was last asked for. A turn that is under way is taken over from where it is.
  void CountryCheck(Country country);

  void Start() override;
  void Update() override;

  /// Shown when a turn ends.
  Ref<Node> particle;
  /// The idle motion, which the first turn stops.
  Ref<Animator> anim;
  /// By `Country`: the Euler angles that bring it to the front.
  std::vector<Vec3> countryAngles;
  /// Turns per second.
  float moveSpeed = 5;

 private:
  Routine RotationStartCount();

  Vec3 startAngle, toAngle;
  bool toRotation = false;
  float rotationTime = 0;
  Country startcountry{};
};

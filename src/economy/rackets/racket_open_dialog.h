#pragma once

#include <array>

#include "engine/scene/component.h"

class Image;
class Label;

/// Announces the racket that a win has earned: a build-up, then the racket with a word on why.
class RacketOpenDialog : public Component {
 public:
  /// How long the build-up lasts.
  static constexpr float kRevealTime = 4;

  Ref<Label> getText, nameText;
  std::array<Ref<Node>, 3> rarityEffects;
  Ref<Image> racketImage;
  Ref<Node> frame;           ///< Shown after the build-up.
  Ref<Node> nonTouchFilter;  ///< Swallows touches until the racket has been seen.

  /// `getNumber` is an index into MstData::RacketMsts.
  void RacketGetSet(bool getIsWorldTour, int getNumber);
  void CloseDialog() const;

 private:
  Routine Reveal() const;
};

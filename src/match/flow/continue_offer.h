#pragma once

#include "engine/scene/component.h"

class Label;

/// The dialog that offers to continue a lost stage or drill, for coins or now and then for a video.
class ContinueOffer : public Component {
 public:
  Ref<Label> needCoinText;
  Ref<Node> continueVideoButton;
  Ref<Node> coinShop;

  void Open() const;
  /// Takes the price, which a video waives, and closes. With too few coins it opens the coin shop and answers false.
  bool Accept(bool videoContinue) const;
};

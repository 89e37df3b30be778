#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"

class Image;
class ScrollView;

/// One racket of a carousel, which rises off its shadow as it nears the centre.
class InfiniteScrollRacketNode : public Component {
 public:
  static constexpr float kWidth = 100;

  Ref<Image> racketImage;
  Ref<Node> shadow;

  void NodeRacketSet(int racketNumber);
  void NodeUpdate(float distanceFromCentre) const;

 private:
  int nodeRacketNumber = -1;
};

/// A strip of the owned rackets that a finger drags; the one in the centre is chosen. With enough rackets it has no
/// ends: an entry that leaves on one side comes back on the other as the next racket.
class InfiniteScrollRacketSet : public Component {
 public:
  /// The most entries that it makes, and the fewest rackets with which it loops.
  static constexpr int insNodeNumber = 10;

  Ref<ScrollView> scroView;
  Template<InfiniteScrollRacketNode> nodeOriginal;

  /// Centres that racket, or the first if it is not among them. `onSelect` hears of each one that comes to the centre.
  void Initialize(int selectRacketNumber, std::vector<int> openRacketNumbers, std::function<void(int)> onSelect);

  void LateUpdate() override;

 private:
  bool Loops() const { return std::ssize(nodeList) == insNodeNumber; }
  void HoldWithinEnds() const;

  std::vector<Ref<InfiniteScrollRacketNode>> nodeList;
  std::vector<int> infinitNumbers;
  std::function<void(int)> racketSelectAction;
  int centred = -1;
};

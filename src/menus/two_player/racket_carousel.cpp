/*
 * Draws a draggable strip of rackets from at most ten entries, which are placed anew each frame
 * around the content's position. A place on the strip is an unbounded integer, mapped by remainder
 * both to an entry and to a racket. The selection callback runs only when the centred racket
 * changes.
 */
#include "menus/two_player/racket_carousel.h"

#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "match/models/racket_model_manager.h"

namespace {

constexpr float kPitch = InfiniteScrollRacketNode::kWidth;
constexpr float kLift = 75;
constexpr float kSwell = 0.12f;

/// What stands in that place when the list is repeated without end in both directions.
template <class T>
const T& AroundAt(const std::vector<T>& list, int place) {
  const auto count = std::ssize(list);
  // The second remainder brings negative places into range: with 10 items, place -1 gives -1, then
  // 9.
  return list[(place % count + count) % count];
}

}  // namespace

void InfiniteScrollRacketNode::NodeRacketSet(int racketNumber) {
  // The image is loaded only when the racket differs, since this is called for every entry on
  // every frame.
  if (std::exchange(nodeRacketNumber, racketNumber) == racketNumber) return;
  RacketModelManager::RacketImageSet(racketNumber, *racketImage);
}

void InfiniteScrollRacketNode::NodeUpdate(float distanceFromCentre) const {
  // Nearness falls from 1 at the centre to 0 at half a width: 25 away gives 0.5, so a lift of 37.5
  // and a shadow at 0.75.
  const float nearness = Clamp01(1 - distanceFromCentre / (kWidth / 2));
  racketImage->GetNode().localPosition.y = kLift * nearness;
  racketImage->GetNode().localScale = Vec3(1 + kSwell * nearness);
  shadow->localScale = Vec3(1 - nearness / 2);
}

void InfiniteScrollRacketSet::Initialize(int selectRacketNumber, std::vector<int> openRacketNumbers,
                                         std::function<void(int)> onSelect) {
  infinitNumbers = std::move(openRacketNumbers);
  racketSelectAction = std::move(onSelect);
  Node& view = scroView->Content();
  while (!Loops() && nodeList.size() < infinitNumbers.size()) nodeList.emplace_back(nodeOriginal(view));

  const auto selected = std::ranges::find(infinitNumbers, selectRacketNumber);
  const auto place = selected == infinitNumbers.end() ? 0 : selected - infinitNumbers.begin();
  // Moving the content left by the place's offset centres that racket; place 3 needs x = -300.
  view.localPosition.x = -kPitch * static_cast<float>(place);
}

void InfiniteScrollRacketSet::LateUpdate() {
  if (nodeList.empty()) return;
  if (!Loops()) HoldWithinEnds();

  const float centreX = -scroView->Content().localPosition.x;
  const int centre = static_cast<int>(std::lround(centreX / kPitch));
  const int first = Loops() ? centre - insNodeNumber / 2 : 0;
  for (int place = first; place < first + std::ssize(nodeList); ++place) {
    // Ten consecutive places use each entry once, and an entry keeps its place until it wraps to
    // the other side.
    InfiniteScrollRacketNode& entry = *AroundAt(nodeList, place);
    const float x = kPitch * static_cast<float>(place);
    entry.GetNode().localPosition.x = x;
    entry.NodeRacketSet(AroundAt(infinitNumbers, place));
    entry.NodeUpdate(std::abs(x - centreX));
  }

  const int racket = AroundAt(infinitNumbers, centre);
  // The stored value starts at -1, so the first update reports the initial racket too.
  if (std::exchange(centred, racket) != racket) racketSelectAction(racket);
}

void InfiniteScrollRacketSet::HoldWithinEnds() const {
  float& x = scroView->Content().localPosition.x;
  // Three rackets allow x from -200 to 0. The caller has ruled out an empty list, which would put
  // the lower bound above the upper.
  const float held = std::clamp(x, -kPitch * static_cast<float>(nodeList.size() - 1), 0.f);
  if (std::exchange(x, held) != held) scroView->StopMovement();
}

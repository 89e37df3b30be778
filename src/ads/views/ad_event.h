#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace QL::Ad {

/// Hears what happens to an ad.
class IAdEvent {
 public:
  virtual void OnAdLoaded() {}
  virtual void OnAdFailedToLoad() {}
  virtual void OnAdOpening() {}
  virtual void OnAdClosed() {}
  virtual void OnAdRewarded() {}

 protected:
  ~IAdEvent() = default;
};

/// A listener in a scene.
class AdEventBase : public Component, public IAdEvent {};

using AdListeners = std::vector<Ref<AdEventBase>>;

/// Passes one event on, from the last listener to the first, and drops those that are gone from the list.
/// What a listener throws is ignored, so that the others still hear.
void ExecuteEvent(AdListeners& listeners, void (IAdEvent::*event)());

}  // namespace QL::Ad

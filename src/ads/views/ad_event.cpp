#include "ads/views/ad_event.h"

namespace QL::Ad {

void ExecuteEvent(AdListeners& listeners, void (IAdEvent::*event)()) {
  std::erase_if(listeners, [](const Ref<AdEventBase>& listener) { return !listener; });
  // A copy, since a listener may load or close the ad, which replaces the list.
  for (const Ref<AdEventBase>& listener : AdListeners(listeners.rbegin(), listeners.rend())) {
    try {
      (*listener.*event)();
    } catch (const FatalError&) {
      throw;
    } catch (...) {
      continue;
    }
  }
}

}  // namespace QL::Ad

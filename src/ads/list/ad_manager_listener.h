#pragma once

#include "ads/list/ad_manager.h"
#include "engine/scene/component.h"

namespace QL::Ad {

/// Lets a scene react to the state of the ad list: it raises the matching event in every frame.
class AdManagerListener : public Component {
 public:
  Event<> _loaded, _failedToLoad, _show;
  /// Makes the fetch's outcome the last event.
  bool _loadedDestroy = false;

  void Update() override {
    switch (AdManager::AdStatus) {
      case AdStatus::Loaded: _loaded(); break;
      case AdStatus::FailedToLoad: _failedToLoad(); break;
      case AdStatus::Show: return _show();
      default: return;
    }
    if (!_loadedDestroy) return;
    SetEnabled(false);
    Remove();
  }
};

}  // namespace QL::Ad

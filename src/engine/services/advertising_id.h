#pragma once

#include <string>

#include "engine/device/device.h"

/// Stands in for a phone's advertising id. It is random, so it says nothing of the machine or its user.
struct AdvertisingId {
  /// Empty when the device has none.
  static std::string& Value() {
    static std::string id = Device::NewGuid();
    return id;
  }
};

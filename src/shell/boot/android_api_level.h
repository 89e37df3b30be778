#pragma once

#include "engine/device/device.h"

/// Tells apart the old devices that need other server addresses.
struct AndroidApiLevel {
  static constexpr int kFirstCurrentLevel = 26;

  static bool IsOlder() { return Device::ApiLevel() < kFirstCurrentLevel; }
};

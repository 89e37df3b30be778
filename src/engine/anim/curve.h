#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "engine/anim/ease.h"

/// A number, vector or colour that changes over time, given by keys in order of time.
///
///     const Curve pop{{0, 0}, {0.2f, 1, Ease::OutBack}, {0.8f, 1}, {1, 0, Ease::In}};
template <class T>
class CurveOf {
 public:
  struct Key {
    float time;
    T value;
    /// How the value comes here from the key before.
    Easing easing = Ease::Linear;
  };

  CurveOf() = default;
  CurveOf(std::initializer_list<Key> keys) : keys(keys) {}

  /// Before the first key and after the last, the value is theirs.
  T Evaluate(float time) const {
    if (keys.empty()) return T{};
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return Eased(last.value, next->value, InverseLerp(last.time, next->time, time), next->easing);
  }
  T operator()(float time) const { return Evaluate(time); }

 private:
  std::vector<Key> keys;
};

using Curve = CurveOf<float>;
using Curve3 = CurveOf<Vec3>;

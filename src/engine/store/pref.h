#pragma once

#include <algorithm>
#include <concepts>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/store/store.h"

/// One stored value that reads and writes like a variable: an int, a float, a text, or a bool or enum (kept as an int).
/// It holds only its key, so an indexed family can return one by value.
template <class T>
class Pref {
 public:
  /// Both ends are included. A stored value outside them reads as the default.
  struct Range {
    T min, max;
  };

  explicit Pref(std::string key, T fallback = {}) : key(std::move(key)), fallback(std::move(fallback)) {}
  Pref(std::string key, T fallback, Range valid) : key(std::move(key)), fallback(fallback), valid(valid) {}
  Pref(const Pref&) = default;

  T Get() const {
    const T value = Read();
    return valid && (value < valid->min || valid->max < value) ? fallback : value;
  }

  void Set(const T& value) const {
    if constexpr (kIsText) {
      Store::SetText(key, value);
    } else if constexpr (std::same_as<T, float>) {
      Store::SetFloat(key, value);
    } else {
      Store::SetInt(key, static_cast<int>(value));
    }
  }

  const std::string& Key() const { return key; }
  const T& Default() const { return fallback; }
  bool IsStored() const { return Store::Has(key); }
  void Delete() const { Store::Delete(key); }

  operator T() const { return Get(); }

  const Pref& operator=(const T& value) const {
    Set(value);
    return *this;
  }
  /// Copies the value, as between variables, not the key.
  const Pref& operator=(const Pref& other) const { return *this = other.Get(); }

  /// Sums stop at the ends of the valid range, or of the type, so that a balance can never wrap or reset.
  const Pref& operator+=(T amount) const { return Add(amount); }
  const Pref& operator-=(T amount) const { return Add(-static_cast<double>(amount)); }
  const Pref& operator++() const { return Add(1); }

  bool operator==(std::string_view text) const requires std::same_as<T, std::string> { return Get() == text; }

 private:
  static constexpr bool kIsText = std::same_as<T, std::string>;

  T Read() const {
    if constexpr (kIsText) {
      return Store::GetText(key, fallback);
    } else if constexpr (std::same_as<T, float>) {
      return Store::GetFloat(key, fallback);
    } else {
      return static_cast<T>(Store::GetInt(key, static_cast<int>(fallback)));
    }
  }

  const Pref& Add(double amount) const {
    static_assert(std::is_arithmetic_v<T>);
    const Range limits = valid.value_or(Range{std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()});
    return *this = static_cast<T>(std::clamp<double>(Get() + amount, limits.min, limits.max));
  }

  std::string key;
  T fallback;
  std::optional<Range> valid;
};

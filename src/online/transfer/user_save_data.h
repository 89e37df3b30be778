#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/store.h"

class JsonReader;

namespace QL {

/// The record in which a save travels. Its format is shared with records already on the server: see docs/transfer.md.
class UserSaveData {
 public:
  /// Fills the record from the store.
  void Save();
  /// Writes the record into the store, without flushing, and applies its language and racket.
  /// A value that is out of range falls back on its default.
  void Load() const;

  std::string ToJSON() const;
  /// Empty when the text is not a JSON object whose members have the right types, or holds none of the record's keys.
  /// A key that it lacks takes the record's default: 0 for a number, and no text, which leaves the store's default.
  static std::optional<UserSaveData> FromJSON(std::string_view json);
  void Read(const JsonReader& json);

  /// Whether it has a user id that can be kept whole, without which it must not replace a save.
  bool IsWhole() const;

 private:
  /// By JSON key. A text that the JSON lacked has no entry.
  Store::Values values;
};

/// Holds the record that every upload sends.
struct UsedUserSaveData {
  /// Refills the record from the store and gives its JSON, so that nothing stale is ever sent.
  static std::string CurrentJSON();

  static inline UserSaveData userSaveData;
};

}  // namespace QL

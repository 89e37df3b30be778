#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/store/store.h"

namespace QL {

/// One field of the transfer record: its JSON key, and its way out of the store and back in.
struct RecordField {
  std::string_view key;
  std::function<Store::Value()> read;
  /// Is given a value of the kind that `read` gives.
  std::function<void(const Store::Value&)> write;
};

/// In the order of the JSON text.
const std::vector<RecordField>& RecordFields();

}  // namespace QL

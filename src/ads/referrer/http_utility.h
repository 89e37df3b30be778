#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QL {

/// One value of a query string. Several may share a name, and a piece without "=" has none.
struct QueryEntry {
  std::optional<std::string> name;
  std::string value;

  bool operator==(const QueryEntry&) const = default;
};

using NameValueCollection = std::vector<QueryEntry>;

/// Query strings as the install referrer has them.
struct HttpUtility {
  /// A plus, escaped or not, reads as a blank; a value with commas gives an entry for each part; whatever follows a
  /// second "=" is dropped.
  static NameValueCollection ParseQueryString(std::string_view query);
  /// A text that parses back into the same entries.
  static std::string ToQueryString(const NameValueCollection& entries);
};

}  // namespace QL

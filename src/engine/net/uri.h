#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The fields of a form or a query, in order. A name may repeat.
using Form = std::vector<std::pair<std::string, std::string>>;

/// Percent-encoding of URI data.
class Uri {
 public:
  /// Escapes every byte but ASCII letters, digits and "-._~".
  static std::string Escape(std::string_view text);
  /// An escape that does not decode stays as written, and so does "+".
  static std::string Unescape(std::string_view text);
  /// "name=value&name=value", escaped.
  static std::string Encode(const Form& form);
};

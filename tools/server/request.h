#pragma once

#include <string>
#include <string_view>

#include "engine/net/uri.h"

/// A request as it arrived.
struct Request {
  std::string method;
  std::string path;
  Form fields;
  /// The path with its query, as it was sent.
  std::string target{};
  /// The address that it came from.
  std::string client{};

  /// The first value of a field; empty if there is none.
  std::string operator[](std::string_view name) const {
    for (const auto& [key, value] : fields) {
      if (key == name) return value;
    }
    return {};
  }
};

#pragma once

#include <functional>
#include <string>

#include "engine/net/json_reader.h"

namespace QL {

/// The envelope that every reply of the server extends.
struct JsonBase {
  bool eof = false;  ///< The server finished the reply normally.
  std::string error;
  std::string serverDateTime;

  void Read(const JsonReader& json) {
    json.Field("eof", eof);
    json.Field("error", error);
    json.Field("serverDateTime", serverDateTime);
  }
};

/// A request calls at most one of its two callbacks, once, in a later frame. Either may be empty.
/// The scene may be gone by then, so a component wraps its callbacks in `WhileAlive`.
template <class Reply>
using OnSuccess = std::function<void(const Reply&)>;
using OnFailure = std::function<void()>;

}  // namespace QL

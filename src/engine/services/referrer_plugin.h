#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

/// A component that a plugin can call by the name of its node and of a method.
class MessageReceiver : public Component {
 public:
  virtual void Receive(const std::string& method, const std::string& message) = 0;
};

/// Stands in for a phone's install-referrer plugin. No store installed this copy, so it names no campaign.
struct ReferrerPlugin {
  /// The referrer, the click time and the install time, joined by commas. Tests change it, or take it away.
  static inline std::optional<std::string> answer = "utm_source=direct&utm_medium=none,0,0";

  /// Sends the answer, if there is one, to that persistent node in a later frame.
  static void getReferrer(const std::string& nodeName, const std::string& method);
};

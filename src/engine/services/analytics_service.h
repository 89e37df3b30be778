#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"

/// Stands in for a phone's analytics service. It keeps what it is told, and nothing leaves the machine.
class AnalyticsService : public Component {
 public:
  enum class Status { Available, Unavailable };

  static constexpr char kSignUpMethodProperty[] = "sign_up_method";
  static constexpr char kLoginEvent[] = "login";

  /// The one service, made on first use.
  static AnalyticsService& Get();

  /// Answers in a later frame, as a real service would.
  void CheckDependencies(std::function<void(Status)> done);
  /// Ignored while collection is off.
  void LogEvent(const std::string& name);

  bool collectionEnabled = false;
  std::string userId;
  std::map<std::string, std::string> userProperties;
  std::vector<std::string> events;

  /// What the check answers; tests change it.
  Status status = Status::Available;
};

#pragma once

#include <string>
#include <string_view>

namespace QL {

/// Reports screens and events as Measurement Protocol hits: one GET each, whose outcome is only logged.
/// While the settings name no host, as the shipped ones do not, nothing is sent.
class GoogleAnalytics {
 public:
  static constexpr char DeviceUniqueIdentifierKey[] = "QL.GoogleAnalytics.DeviceUniqueIdentifier";

  static void LogScreen(const std::string& screenName);
  static void LogEvent(const std::string& eventName, const std::string& description);

  /// The client id, which is made and saved on first use.
  static std::string DeviceUniqueIdentifier();

  /// Uses `json` in place of the settings asset.
  static void LoadSettings(std::string_view json);
};

}  // namespace QL

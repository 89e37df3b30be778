#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Facts about the device and the application, and the way out to other applications.
class Device {
 public:
  /// The English name of the user's language: "Japanese", "English", "ChineseSimplified", "ChineseTraditional",
  /// "Chinese" (no region given), "French" and so on, or "Unknown".
  static std::string SystemLanguage();
  /// Replaces the system's locale with one such as "ja_JP".
  static void SetLocale(std::string locale);

  static std::string ProductName() { return "Brimtide"; }
  static std::string PackageId() { return "org.brimtide.game"; }
  static std::string AppVersion() { return "1.0.0"; }
  static std::string Model();
  static std::string OperatingSystem();

  static int ApiLevel();
  static void SetApiLevel(int level);

  /// Hands an http, https or mailto link to the system. Any other link is refused and logged.
  static bool OpenUrl(const std::string& url);
  /// Sends the links that pass to `opener` instead, so that tests open nothing.
  static void SetUrlOpener(std::function<void(const std::string&)> opener);

  /// A random GUID: 36 characters, lower case, with hyphens.
  static std::string NewGuid();
};

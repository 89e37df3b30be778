#pragma once

#include "engine/store/pref.h"

namespace QL {

/// Tells the server, once for each installation, which campaign brought the player here.
class InstallReferrer {
 public:
  /// Set as soon as the attempt begins: a failed one is never repeated.
  static inline const Pref<int> IsRegistered{"nH7yiCTsE5WzvdWGNff2UxFydZKwSvUH"};
  static inline const Pref<std::string> Referrer{"iPBEs5bbE7pqDZwhw4wDH2WpyVn2tzZT"};
  /// The times of the click and of the start of the installation: 64-bit numbers in decimal.
  static inline const Pref<std::string> Click{"H22WCdCpXHHTq9y8iqYv6RyyYwtVYqjp"};
  static inline const Pref<std::string> Begin{"fWufWGvjkfQmqc3XRWytbms3PxzBm9GY"};
  /// The referrer's pairs, for `HttpUtility::ParseQueryString`; empty when none of them has a name.
  static inline const Pref<std::string> Query{"z6KMJqLMr8fECuZHMFux2TqATnjC6aHP"};

  /// Makes the attempt, unless it has been made or there is no network.
  static void Initialize(const std::string& generate_id);
};

}  // namespace QL

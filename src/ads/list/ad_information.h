#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/net/json_reader.h"

namespace QL::Ad {

enum class AdStatus { None, Loading, FailedToLoad, Loaded, Show };

/// One row of the ad list: the chance that a spot is served by a certain view. A malformed row serves nothing.
struct AdParameter : JsonRow {
  int spot = 0;
  /// An index into the launcher's views.
  int type = 0;
  bool active = false;
  int percent = 0;
  /// Device languages, joined by commas; "!" marks an exclusion. Empty means all.
  std::string language{};
  mutable std::optional<bool> _judgeLanguage{};

  /// Whether the row is for this device's language. The first answer holds for the run.
  bool JudgeLanguage() const;
  void Read(const JsonReader& json);
};

/// The ad list.
struct AdInformation {
  std::vector<AdParameter> adList;

  void Read(const JsonReader& json);
};

}  // namespace QL::Ad

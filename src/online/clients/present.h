#pragma once

#include <string>
#include <vector>

#include "online/request/json_controller.h"

namespace QL {

/// One present, as far as the game reads it.
struct PresentDto : JsonRow {
  int id = 0;
  int itemId = 0;
  int count = 0;
  std::string description;
  std::string start;

  void Read(const JsonReader& json);
};

struct PresentJson : JsonBase {
  std::vector<PresentDto> presentList;

  void Read(const JsonReader& json);
};

/// The presents that the server holds for the stored user.
class Present {
 public:
  /// Those waiting to be received.
  static JsonRequest LoadPresentList(OnSuccess<PresentJson> success, OnFailure failure);
  /// Those already received.
  static JsonRequest LoadPresentHistoryList(OnSuccess<PresentJson> success, OnFailure failure);
  static void GetPresent(const std::vector<int>& presentId, OnSuccess<JsonBase> success, OnFailure failure);
};

}  // namespace QL

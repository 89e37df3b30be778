#pragma once

#include <optional>
#include <string>
#include <vector>

#include "online/request/json_base.h"

namespace QL {

/// One row of settings; its `id` says what the other fields mean. A number that it leaves out sets nothing.
struct GeneralDto : JsonRow {
  int id = 0;
  std::optional<int> int1, int2, int3, int4;
  std::string string1, string2, string3, string4;

  void Read(const JsonReader& json);
};

struct GeneralJson : JsonBase {
  std::vector<GeneralDto> generalList;

  void Read(const JsonReader& json);
};

/// The settings that the server holds for every player.
class General {
 public:
  static void GetGeneralList(OnSuccess<GeneralJson> success);
};

}  // namespace QL

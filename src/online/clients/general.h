#pragma once

#include <string>
#include <vector>

#include "online/request/json_base.h"

namespace QL {

/// One row of settings; its `id` says what the other fields mean.
struct GeneralDto {
  int id = 0;
  int int1 = 0, int2 = 0, int3 = 0, int4 = 0;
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

/*
 * Fetches the list of settings rows and reads each by field name; only a success handler is passed
 * on, so a failed request is not reported to the caller.
 */
#include "online/clients/general.h"

#include "online/request/json_controller.h"
#include "online/request/url.h"

namespace QL {

constexpr std::size_t kLongestText = 2000;

void GeneralDto::Read(const JsonReader& json) {
  json.Field("id", id);
  json.Field("int1", int1);
  json.Field("int2", int2);
  json.Field("int3", int3);
  json.Field("int4", int4);
  json.Field("string1", string1, kLongestText);
  json.Field("string2", string2, kLongestText);
  json.Field("string3", string3, kLongestText);
  json.Field("string4", string4, kLongestText);
}

void GeneralJson::Read(const JsonReader& json) {
  // The base reads its own fields first, since this method hides the base's version.
  JsonBase::Read(json);
  json.Field("generalList", generalList);
}

void General::GetGeneralList(OnSuccess<GeneralJson> success) {
  JsonController<GeneralJson>(Url::General("GetGeneralList"), std::move(success), {});
}

}  // namespace QL

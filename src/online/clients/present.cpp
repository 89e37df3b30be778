/*
 * Lists waiting and received presents and claims them, with the stored user's id in every request.
 * Both lists share one response type, so they differ only in the operation name.
 */
#include "online/clients/present.h"

#include "online/clients/user.h"
#include "online/request/json_controller.h"
#include "online/request/url.h"

namespace QL {

constexpr std::size_t kLongestDescription = 200;

void PresentDto::Read(const JsonReader& json) {
  json.Field("id", id);
  json.Field("itemId", itemId);
  json.Field("count", count);
  json.Field("description", description, kLongestDescription);
  json.Field("start", start);
}

void PresentJson::Read(const JsonReader& json) {
  // Without this call the fields that belong to the base response would stay unread.
  JsonBase::Read(json);
  json.Field("presentList", presentList);
}

JsonRequest Present::LoadPresentList(OnSuccess<PresentJson> success, OnFailure failure) {
  // The request is returned, so the caller can keep hold of it while the list loads.
  return JsonController<PresentJson>(Url::Present("LoadPresentList"), std::move(success), std::move(failure),
                                     {{"generateId", User::GenerateId()}});
}

JsonRequest Present::LoadPresentHistoryList(OnSuccess<PresentJson> success, OnFailure failure) {
  return JsonController<PresentJson>(Url::Present("LoadPresentHistoryList"), std::move(success), std::move(failure),
                                     {{"generateId", User::GenerateId()}});
}

void Present::GetPresent(const std::vector<int>& presentId, OnSuccess<JsonBase> success, OnFailure failure) {
  // Several presents can be claimed in one request, as the ids go out as a list. Unlike the list
  // calls, this returns no request, so the handlers are the caller's only word on the outcome.
  JsonController<JsonBase>(Url::Present("GetPresent"), std::move(success), std::move(failure),
                           {{"generateId", User::GenerateId()}, {"presentId", presentId}});
}

}  // namespace QL

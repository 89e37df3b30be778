/*
 * Sends the account requests and keeps the id under which the server knows this player. A request
 * method builds its address with Url, lists its fields and makes a temporary JsonController, which
 * sends at once and runs on after the method returns. Register is the one whose reply changes the
 * save; the other requests read what they post from SaveData when they are called.
 */
#include "online/clients/user.h"

#include "data/save_data.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "online/request/json_controller.h"
#include "online/request/server_id.h"
#include "online/request/url.h"

namespace QL {
namespace {

// Shared by both daily login requests, so that they post the same two fields. The id's key is sent
// in any case here, whereas the optional in User::Login leaves it out when none is stored.
PostFields DailyLoginFields() {
  return {{"generate_id", SaveData::GenerateId.Get()}, {"diamond", SaveData::CoinCount.Get()}};
}

}  // namespace

std::optional<std::string> User::GenerateId() {
  if (!SaveData::GenerateId.IsStored()) return std::nullopt;
  return SaveData::GenerateId.Get();
}

void User::SetGenerateId(const std::string& id) {
  if (id.empty()) return SaveData::GenerateId.Delete();
  SaveData::GenerateId = id;
  Store::Save();
}

void User::Register(OnSuccess<UserJson> success, OnFailure failure) {
  // Captures the id as it stood at sending. With two registrations in flight, the first reply
  // stores its id; the second then finds a changed one and ends with neither callback called.
  const auto keepId = [success = std::move(success), failure, before = GenerateId()](const UserJson& reply) {
    // A save that has been received in the meantime keeps its own id.
    if (GenerateId() != before) return;
    const std::string& id = reply.user.generateId;
    // An id of 4096 bytes is kept; one of 4097 goes to failure and leaves the stored id as it was.
    if (!id.empty() && !IsServerId(id)) {
      Log::Error("Registering gave an id of {} bytes, which cannot be kept whole", id.size());
      if (failure) failure();
      return;
    }
    SetGenerateId(id);
    if (success) success(reply);
  };
  JsonController<UserJson>(
      Url::User("Register"), keepId, failure,
      {{"language", Device::SystemLanguage()}, {"appVer", Device::AppVersion()}, {"model", Device::Model()}});
}

void User::Login(OnSuccess<UserJson> success, OnFailure failure) {
  JsonController<UserJson>(
      Url::User("Login"), std::move(success), std::move(failure),
      {{"generateId", GenerateId()}, {"appVer", Device::AppVersion()}, {"model", Device::Model()}});
}

void User::RequestDeleteAccount(OnSuccess<JsonBase> success, OnFailure failure) {
  JsonController<JsonBase>(Url::User("RequestDeleteAccount"), std::move(success), std::move(failure),
                           {{"generateId", GenerateId()}});
}

void UserDataManager::Login(OnSuccess<UserDataJson> success, OnFailure failure) {
  JsonController<UserDataJson>(Url::UserData("Login"), std::move(success), std::move(failure), DailyLoginFields());
}

void UserDataManager::LoginGetSend() {
  JsonController<UserDataJson>(Url::UserData("LoginGetSend"), {}, {}, DailyLoginFields());
}

void TakeOverUser::InsertTakeOverUser(OnSuccess<JsonBase> success, OnFailure failure) {
  JsonController<JsonBase>(Url::TakeOverUser("InsertTakeOverUser"), std::move(success), std::move(failure),
                           {{"generate_id", SaveData::GenerateId.Get()},
                            {"language", Device::SystemLanguage()},
                            {"appVer", Device::AppVersion()},
                            {"model", Device::Model()}});
}

}  // namespace QL

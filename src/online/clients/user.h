#pragma once

#include <optional>
#include <string>

#include "online/request/json_base.h"

namespace QL {

/// The server's record of a user, as far as the game reads it.
struct UserDto {
  std::string generateId;

  void Read(const JsonReader& json) { json.Field("generateId", generateId); }
};

struct UserJson : JsonBase {
  UserDto user;

  void Read(const JsonReader& json) {
    JsonBase::Read(json);
    json.Field("user", user);
  }
};

using UserDataJson = UserJson;

/// The player's account on the server, known by the id that the server gives at registration.
class User {
 public:
  /// The stored id, which `SaveData::GenerateId` also reads.
  static std::optional<std::string> GenerateId();
  /// Stores and saves the id; an empty one deletes it.
  static void SetGenerateId(const std::string& id);

  /// Stores the new id before it calls `success`. A reply that finds the stored id changed is dropped.
  static void Register(OnSuccess<UserJson> success = {}, OnFailure failure = {});
  static void Login(OnSuccess<UserJson> success = {}, OnFailure failure = {});
  static void RequestDeleteAccount(OnSuccess<JsonBase> success, OnFailure failure);
};

/// The daily login, whose reply carries the date on which the login bonus is judged.
class UserDataManager {
 public:
  static void Login(OnSuccess<UserDataJson> success, OnFailure failure);
  /// Reports that the bonus was taken.
  static void LoginGetSend();
};

/// Records that a save has arrived on this device.
class TakeOverUser {
 public:
  static void InsertTakeOverUser(OnSuccess<JsonBase> success = {}, OnFailure failure = {});
};

}  // namespace QL

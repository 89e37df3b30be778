#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "online/request/json_controller.h"

namespace QL {

/// The server's entry for one registered save, as far as the game reads it.
struct TakeoverDto {
  std::string uid;   ///< Stands for the device that holds the save.
  std::string name;  ///< The transfer ID that the player chose.
  std::string data;  ///< The JSON of a `UserSaveData`.

  void Read(const JsonReader& json);
};

struct TakeoverJson : JsonBase {
  TakeoverDto takeover;
  bool exists = false;
  /// Only a reply that says so outright reports the uid unknown, since that wipes the device.
  bool isUid = true;
  bool isPassword = false;
  /// The format of the entry's record; -1 where the reply does not say, as a server that keeps no format does not.
  int savedata_var = -1;

  void Read(const JsonReader& json);
};

/// The server's refusal to check a password after too many wrong ones.
struct Lockout {
  /// Until it checks one again, when the server said so plainly.
  std::optional<std::chrono::seconds> wait;

  /// Reads a refused request's `error`; none unless it speaks of a lockout.
  static std::optional<Lockout> Read(std::string_view error);
};

/// The client of the save-transfer service. It keeps this device's uid and transfer ID, and never a password.
/// A request that the server refuses counts as failed.
class Takeover {
 public:
  static constexpr char UidKey[] = "QL.Takeover.Uid";
  static constexpr char NameKey[] = "QL.Takeover.Name";

  /// Checks the stored uid at once. `mismatchUid` hears of every reply that reports it unknown, in place of the
  /// operation's own callbacks.
  Takeover(const Action& noUid, OnSuccess<TakeoverJson> matchUid, OnSuccess<TakeoverJson> mismatchUid,
           OnFailure failure = {});

  /// Empty until the save is registered.
  static std::string Uid();
  static std::string Name();
  /// Makes the entry this device's own. A uid that cannot be kept whole, or an empty name, leaves the stored one.
  static void Keep(const TakeoverDto& entry);

  JsonRequest InsertData(const std::string& generateId, const std::string& name, const std::string& password,
                         const std::string& data, OnSuccess<TakeoverJson> success, OnFailure failure = {},
                         OnSuccess<TakeoverJson> exists = {}) const;
  JsonRequest LoadData(OnSuccess<TakeoverJson> success, OnFailure failure = {}) const;
  /// Stores nothing: the caller calls `Keep` as it takes the save. A device that had the entry's uid beside a save of
  /// its own would upload that over the entry.
  JsonRequest TransferData(const std::string& generateId, const std::string& name, const std::string& password,
                           OnSuccess<TakeoverJson> success, OnFailure failure = {}) const;
  /// Answers whether the ID is taken.
  static JsonRequest CheckName(const std::string& name, OnSuccess<bool> success, OnFailure failure = {});
  /// Answers whether the password is that of this device's entry.
  static JsonRequest CheckPassword(const std::string& password, OnSuccess<bool> success, OnFailure failure = {});
  JsonRequest UpdateData(const std::string& data, OnSuccess<TakeoverJson> success = {}, OnFailure failure = {}) const;
  JsonRequest UpdateName(const std::string& password, const std::string& newName, OnSuccess<TakeoverJson> success,
                         OnFailure failure = {}) const;
  JsonRequest UpdatePassword(const std::string& password, const std::string& newPassword,
                             OnSuccess<TakeoverJson> success, OnFailure failure = {}) const;

 protected:
  /// Sent beside every record, where there is one.
  std::optional<std::string> saveDataVer;

 private:
  /// Sends the stored uid before `fields`, and runs the mismatch check on the reply.
  JsonRequest SendWithUid(std::string_view operation, PostFields fields, OnSuccess<TakeoverJson> success,
                          OnFailure failure) const;

  OnSuccess<TakeoverJson> _mismatchUid;
};

/// The game's own client, which also tells the server its save format and can leave a backup there.
class TakeoverCustom : public Takeover {
 public:
  TakeoverCustom(const Action& noUid, OnSuccess<TakeoverJson> matchUid, OnSuccess<TakeoverJson> mismatchUid,
                 OnFailure failure = {});

  /// Uploads this device's save as it stands, before a received one replaces it.
  JsonRequest SaveBeforeTakeOver(OnSuccess<JsonBase> success, OnFailure failure = {}) const;
};

}  // namespace QL

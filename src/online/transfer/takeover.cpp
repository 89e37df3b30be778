/*
 * Talks to the save-transfer service: it registers a save, checks and changes its entry, and keeps
 * the uid and transfer ID in Store. Operations that pass through SendWithUid carry the stored uid,
 * and their replies are screened for a uid that has changed here or that the server does not know
 * before the caller's callback runs. Callbacks are wrapped in layers, so that what a reply brings
 * is stored before the caller hears of success. A uid has to be stored, by InsertData or Keep,
 * before the operations on an existing entry make sense.
 */
#include "online/transfer/takeover.h"

#include <charconv>

#include "data/save_data.h"
#include "engine/core/log.h"
#include "online/clients/user.h"
#include "online/request/server_id.h"
#include "online/request/url.h"
#include "online/transfer/user_save_data.h"

namespace QL {
namespace {

/// In characters. The ID is shown, and the game's own have at most eight.
constexpr std::size_t kLongestName = 64;

/// The server's words: "too many wrong passwords; try again in 90 s".
constexpr std::string_view kLockoutStart = "too many wrong passwords";
constexpr std::string_view kWaitStart = "; try again in ";
constexpr std::string_view kWaitEnd = " s";
/// A longer wait than this is no figure to show a player.
constexpr std::chrono::seconds kLongestLockout = std::chrono::hours(24);

// Callers may leave callbacks out, so an empty one is skipped instead of being invoked.
template <class Callback, class... Args>
void Call(const Callback& callback, const Args&... args) {
  if (callback) callback(args...);
}

JsonRequest Send(std::string_view operation, const PostFields& fields, OnSuccess<TakeoverJson> success,
                 OnFailure failure) {
  return JsonController<TakeoverJson>(Url::Takeover(operation), std::move(success), std::move(failure), fields);
}

// The member pointer picks the flag that becomes the yes or no: CheckName passes `exists`,
// CheckPassword passes `isPassword`.
OnSuccess<TakeoverJson> Answer(bool TakeoverJson::*member, OnSuccess<bool> success) {
  return [member, success = std::move(success)](const TakeoverJson& reply) { Call(success, reply.*member); };
}

/// A change that was refused comes back without the entry's data.
OnSuccess<TakeoverJson> IfChanged(OnSuccess<TakeoverJson> success, OnFailure failure) {
  // Empty data therefore runs `failure`, although the server did answer. Both callbacks are
  // captured by copy, because the wrapper outlives this call.
  return [=](const TakeoverJson& reply) { reply.takeover.data.empty() ? Call(failure) : Call(success, reply); };
}

/// Whether the reply reports the uid unknown and `handler` has dealt with that.
bool MismatchUid(const TakeoverJson& reply, const OnSuccess<TakeoverJson>& handler) {
  // Without a handler the mismatch is not claimed, and SendWithUid passes the reply on to the
  // ordinary success callback.
  if (reply.isUid || !handler) return false;
  Log::Info("サーバーにUidが存在しませんでした");
  handler(reply);
  return true;
}

void StoreText(const char* key, const std::string& text) {
  // An empty text leaves the stored value as it is and skips the flush.
  if (text.empty()) return;
  Store::SetText(key, text);
  Store::Save();
}

}  // namespace

// Gives nothing for an error of another kind, a Lockout without a wait when the time is absent or
// malformed, and otherwise one with the wait. From "too many wrong passwords; try again in 90 s"
// the opening words are cut first, then both ends of the rest, which leaves "90" and a wait of 90
// seconds.
std::optional<Lockout> Lockout::Read(std::string_view error) {
  if (!error.starts_with(kLockoutStart)) return std::nullopt;
  std::string_view rest = error.substr(kLockoutStart.size());
  if (!rest.starts_with(kWaitStart) || !rest.ends_with(kWaitEnd)) return Lockout{};
  // In "; try again in s" the two ends share a space, so the unsigned length wraps round to a huge
  // number. substr cuts that down to what is left, "s", which then fails to parse.
  rest = rest.substr(kWaitStart.size(), rest.size() - kWaitStart.size() - kWaitEnd.size());
  long long seconds = 0;
  const auto [end, failed] = std::from_chars(rest.data(), rest.data() + rest.size(), seconds);
  // from_chars stops at the first character that does not fit, so it must have reached the end:
  // "1.5" stops at the dot and is refused. It accepts a minus sign, hence the test for negative
  // numbers, and reports overflow through `failed`. Exactly 24 hours, 86400 seconds, still passes.
  if (failed != std::errc() || end != rest.data() + rest.size() || seconds < 0 || seconds > kLongestLockout.count()) {
    return Lockout{};
  }
  return Lockout{std::chrono::seconds(seconds)};
}

void TakeoverDto::Read(const JsonReader& json) {
  json.Field("uid", uid);
  json.Field("name", name, kLongestName);
  json.Field("data", data);
}

void TakeoverJson::Read(const JsonReader& json) {
  JsonBase::Read(json);
  json.Field("takeover", takeover);
  json.Field("exists", exists);
  json.Field("isUid", isUid);
  json.Field("isPassword", isPassword);
  json.FieldOrDefault("savedata_var", savedata_var);
}

// The mismatch handler is set before the body runs, because LoadData copies it into the reply
// check as it sends. Without a stored uid no request goes out, and `noUid` runs before the
// constructor returns.
Takeover::Takeover(const Action& noUid, OnSuccess<TakeoverJson> matchUid, OnSuccess<TakeoverJson> mismatchUid,
                   OnFailure failure)
    : _mismatchUid(std::move(mismatchUid)) {
  if (Uid().empty()) {
    Call(noUid);
    return;
  }
  // Keep comes first, so that `matchUid` already finds the server's current name in the store.
  const auto matched = [matchUid = std::move(matchUid)](const TakeoverJson& reply) {
    Keep(reply.takeover);
    Call(matchUid, reply);
  };
  LoadData(matched, std::move(failure));
}

std::string Takeover::Uid() { return Store::GetText(UidKey); }

std::string Takeover::Name() { return Store::GetText(NameKey); }

// The two halves are judged apart: an entry with an unusable uid but a filled name still replaces
// the stored name.
void Takeover::Keep(const TakeoverDto& entry) {
  if (IsServerId(entry.uid)) StoreText(UidKey, entry.uid);
  StoreText(NameKey, entry.name);
}

JsonRequest Takeover::InsertData(const std::string& generateId, const std::string& name, const std::string& password,
                                 const std::string& data, OnSuccess<TakeoverJson> success, OnFailure failure,
                                 OnSuccess<TakeoverJson> exists) const {
  // When the name is taken, `exists` runs ahead of `failure`, not in its place, so a caller that
  // passes both hears twice.
  const auto inserted = [=](const TakeoverJson& reply) {
    if (reply.exists) {
      Log::Error("InsertData : 同じ名前のデータが既に存在します");
      Guarded([&] { Call(exists, reply); });
    }
    // A reply without a usable uid counts as failed too, since later operations would have nothing
    // to identify the entry by.
    if (reply.exists || !IsServerId(reply.takeover.uid)) return Call(failure);
    Keep(reply.takeover);
    Call(success, reply);
  };
  return Send("InsertData",
              {{"generateId", generateId},
               {"name", name},
               {"password", password},
               {"data", data},
               {"savedata_ver", saveDataVer}},
              inserted, failure);
}

JsonRequest Takeover::LoadData(OnSuccess<TakeoverJson> success, OnFailure failure) const {
  return SendWithUid("LoadFromUid", {}, std::move(success), std::move(failure));
}

JsonRequest Takeover::TransferData(const std::string& generateId, const std::string& name, const std::string& password,
                                   OnSuccess<TakeoverJson> success, OnFailure failure) const {
  return Send("LoadFromNameAndPassword",
              {{"generateId", generateId}, {"name", name}, {"password", password}, {"savedata_ver", saveDataVer}},
              std::move(success), std::move(failure));
}

JsonRequest Takeover::CheckName(const std::string& name, OnSuccess<bool> success, OnFailure failure) {
  return Send("CheckName", {{"name", name}}, Answer(&TakeoverJson::exists, std::move(success)), std::move(failure));
}

// Sends the uid but bypasses SendWithUid: a static method has no mismatch handler, so the caller
// gets `isPassword` whatever the reply says of the uid.
JsonRequest Takeover::CheckPassword(const std::string& password, OnSuccess<bool> success, OnFailure failure) {
  return Send("CheckPassword", {{"uid", Uid()}, {"password", password}},
              Answer(&TakeoverJson::isPassword, std::move(success)), std::move(failure));
}

JsonRequest Takeover::UpdateData(const std::string& data, OnSuccess<TakeoverJson> success, OnFailure failure) const {
  return SendWithUid("UpdateData", {{"name", Name()}, {"data", data}, {"savedata_ver", saveDataVer}},
                     std::move(success), std::move(failure));
}

JsonRequest Takeover::UpdateName(const std::string& password, const std::string& newName,
                                 OnSuccess<TakeoverJson> success, OnFailure failure) const {
  // Stores the name from the reply, not `newName`, and runs only once IfChanged has seen data in
  // the reply.
  const auto renamed = [success = std::move(success)](const TakeoverJson& reply) {
    StoreText(NameKey, reply.takeover.name);
    Call(success, reply);
  };
  return SendWithUid("UpdateName", {{"name", Name()}, {"password", password}, {"newName", newName}},
                     IfChanged(renamed, failure), failure);
}

JsonRequest Takeover::UpdatePassword(const std::string& password, const std::string& newPassword,
                                     OnSuccess<TakeoverJson> success, OnFailure failure) const {
  // The server expects the capital in "Name" here.
  return SendWithUid("UpdatePassword", {{"Name", Name()}, {"password", password}, {"newPassword", newPassword}},
                     IfChanged(std::move(success), failure), failure);
}

JsonRequest Takeover::SendWithUid(std::string_view operation, PostFields fields, OnSuccess<TakeoverJson> success,
                                  OnFailure failure) const {
  // Holds copies of the uid as it was at sending and of the handler, so the check needs nothing
  // from this object when the reply comes.
  const auto check = [success, failure, uid = Uid(), mismatch = _mismatchUid](const TakeoverJson& reply) {
    // After a wipe or a receive, a late reply speaks of a save that is no longer here.
    if (uid != Uid()) return Call(failure);
    // The uid is known to be unchanged by now. Were this tested first, a late reply about an old
    // uid could set off the mismatch handler against the save that took its place.
    if (!MismatchUid(reply, mismatch)) Call(success, reply);
  };
  fields.insert(fields.begin(), {"uid", Uid()});
  return Send(operation, fields, check, failure);
}

TakeoverCustom::TakeoverCustom(const Action& noUid, OnSuccess<TakeoverJson> matchUid,
                               OnSuccess<TakeoverJson> mismatchUid, OnFailure failure)
    : Takeover(noUid, std::move(matchUid), std::move(mismatchUid), std::move(failure)) {
  // Set only after the base constructor may have sent its LoadData, which works because that
  // operation sends no format version.
  saveDataVer = std::to_string(SaveData::SaveDataVer);
}

// Identifies the save by the user's GenerateId instead of the stored uid, so it also works before
// registration. The key here is `generate_id`, whereas InsertData and TransferData send
// `generateId`.
JsonRequest TakeoverCustom::SaveBeforeTakeOver(OnSuccess<JsonBase> success, OnFailure failure) const {
  return JsonController<JsonBase>(
      Url::Takeover("SaveBeforeTakeOver"), std::move(success), std::move(failure),
      {{"generate_id", User::GenerateId()}, {"data", UsedUserSaveData::CurrentJSON()}, {"savedata_ver", saveDataVer}});
}

}  // namespace QL

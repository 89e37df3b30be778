/*
 * Moves a save between the game's store and the JSON that the server keeps. The table from
 * RecordFields drives every direction: Save and Load go through its read and write functions,
 * ToJSON and Read through its keys. An upload runs Save and then ToJSON; a received text runs
 * FromJSON, and IsWhole and Load are then for the caller.
 */
#include "online/transfer/user_save_data.h"

#include <nlohmann/json.hpp>

#include "data/mst_data.h"
#include "data/racket_data.h"
#include "data/save_data.h"
#include "engine/core/log.h"
#include "engine/net/json_reader.h"
#include "online/request/server_id.h"
#include "online/transfer/record_fields.h"
#include "shell/text/language.h"

namespace QL {

void UserSaveData::Save() {
  for (const RecordField& field : RecordFields()) values[std::string(field.key)] = field.read();
}

void UserSaveData::Load() const {
  for (const RecordField& field : RecordFields()) {
    if (const auto value = values.find(field.key); value != values.end()) field.write(value->second);
  }
  // The list of cleared stages has no place for the last one.
  if (SaveData::MaxClearStage == MstData::kStageCount) SaveData::StageClearRecord(MstData::kStageCount, 1);

  // The language and racket are applied after the loop, because they depend on values that it has
  // just written. PlayerSelectRacket must be a valid index into RacketMsts by now.
  Language::SetLanguage();
  const RacketModelData& racket = MstData::RacketMsts[SaveData::PlayerSelectRacket];
  SaveData::UseRacket = racket.racketID;
  RacketData::Load(racket);
}

std::string UserSaveData::ToJSON() const {
  auto json = nlohmann::ordered_json::object();
  // Walks the table, not the map, so the keys come out in the table's order, which ordered_json
  // keeps.
  for (const RecordField& field : RecordFields()) {
    const auto value = values.find(field.key);
    if (value != values.end()) std::visit([&](const auto& held) { json[value->first] = held; }, value->second);
  }
  // Writes compact text with non-ASCII characters left as UTF-8. Invalid bytes become the
  // replacement character; the default handler would throw.
  std::string text = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  Log::Info("ToJSON : \n{}", text);
  return text;
}

std::optional<UserSaveData> UserSaveData::FromJSON(std::string_view json) {
  Log::Info("FromJSON : \n{}", json);
  if (json.empty()) return std::nullopt;
  std::string why;
  std::optional<UserSaveData> record = JsonReader::Parse<UserSaveData>(json, &why);
  if (!record) Log::Info("FromJSON : Failure, since {}", why);
  return record;
}

void UserSaveData::Read(const JsonReader& json) {
  bool holdsAKey = false;
  for (const RecordField& field : RecordFields()) {
    const auto readLike = [&]<class T>(const T&) {
      // A record of an older version may lack keys: a missing number is the record's default, and a missing text
      // none, which leaves the store's own default.
      T value{};
      const bool there = json.FieldOrDefault(field.key, value);
      holdsAKey |= there;
      if (there || std::is_arithmetic_v<T>) values[std::string(field.key)] = value;
    };
    // The store's present value serves only to pick the type T; the value itself is not used.
    std::visit(readLike, field.read());
  }
  // Without this, "{}" would pass as a record with every number at 0, and Load would write those
  // over the save.
  if (!holdsAKey) json.Refuse("holds none of the record's keys");
}

bool UserSaveData::IsWhole() const {
  const auto id = values.find("GenerateId");
  // std::get relies on the table holding this field as text; another type would throw.
  return id != values.end() && IsServerId(std::get<std::string>(id->second));
}

std::string UsedUserSaveData::CurrentJSON() {
  userSaveData.Save();
  return userSaveData.ToJSON();
}

}  // namespace QL

#include "server/api.h"

#include <fstream>

#include "engine/core/assets.h"

using nlohmann::json;

std::string DefaultContentFile() { return Assets::Path("settings/server_content.json"); }

json ReadContent(const std::string& file) {
  json content = json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
  if (!content.is_object()) throw std::runtime_error(file + " is not a JSON object");
  return content;
}

Api::Api(const std::string& databaseFile, json content) : db(databaseFile), content(std::move(content)) {
  AddUserOperations(*this);
  AddContentOperations(*this);
  AddReportOperations(*this);
  AddTakeoverOperations(*this);
}

std::optional<json> Api::Answer(const Request& request, const std::string& dateTime) {
  const auto found = operations.find(request.path);
  if (found == operations.end()) return std::nullopt;

  const std::lock_guard lock(answering);
  now = dateTime;
  json reply = {{"eof", true}, {"error", ""}, {"serverDateTime", now}};
  try {
    const json members = Transact(found->second, request);
    if (members.is_object()) reply.update(members);
  } catch (const std::exception& error) {
    reply["error"] = error.what();
  }
  return reply;
}

json Api::Transact(const Operation& operation, const Request& request) {
  db.Run("BEGIN IMMEDIATE");
  try {
    json members = operation(request);
    db.Run("COMMIT");
    return members;
  } catch (const std::exception&) {
    db.Run("ROLLBACK");
    throw;
  }
}

#include "engine/device/device.h"
#include "server/api.h"

using nlohmann::json;

namespace {

json UserReply(const std::string& generateId) { return {{"user", {{"generateId", generateId}}}}; }

}  // namespace

std::string RequireUser(Api& api, const std::string& generateId) {
  if (generateId.empty()) throw std::runtime_error("no user id");
  if (!api.db.Run("SELECT 1 FROM deleted_users WHERE id = ?", {generateId}).empty()) {
    throw std::runtime_error("this account was deleted");
  }
  // An id that is new to us is taken on, so that a player outlives the loss of this database.
  api.db.Run("INSERT OR IGNORE INTO users VALUES (?, '', ?)", {generateId, api.now});
  return generateId;
}

void AddUserOperations(Api& api) {
  api.db.Run("CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, language TEXT, registered TEXT)");
  api.db.Run("CREATE TABLE IF NOT EXISTS deleted_users (id TEXT PRIMARY KEY)");

  api.Add("/User/Register", [&api](const Request& request) {
    const std::string id = Device::NewGuid();
    api.db.Run("INSERT INTO users VALUES (?, ?, ?)", {id, request["language"], api.now});
    return UserReply(id);
  });
  api.Add("/User/Login", [&api](const Request& request) { return UserReply(RequireUser(api, request["generateId"])); });
  for (const char* path : {"/UserData/Login", "/UserData/LoginGetSend"}) {
    api.Add(path, [&api](const Request& request) { return UserReply(RequireUser(api, request["generate_id"])); });
  }

  // Asking twice succeeds, so that a player whose first reply was lost can finish. The user's other rows cascade.
  api.Add("/User/RequestDeleteAccount", [&api](const Request& request) {
    const std::string id = request["generateId"];
    if (id.empty()) throw std::runtime_error("no user id");
    api.db.Run("DELETE FROM users WHERE id = ?", {id});
    api.db.Run("INSERT OR IGNORE INTO deleted_users VALUES (?)", {id});
    return json();
  });
}

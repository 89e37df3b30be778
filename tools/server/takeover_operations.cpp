#include <fmt/core.h>

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "server/api.h"

using nlohmann::json;

// A save has one uid for each device that has fetched it. Fetching alone releases nobody: the older uids go only when
// the newer device shows that it has the save, so a transfer that breaks off leaves the old device as it was.

namespace {

/// The id of a row of `takeovers`.
using Entry = std::string;

std::string Required(const Request& request, std::string_view field) {
  if (request[field].empty()) throw std::runtime_error("no " + std::string(field));
  return request[field];
}

/// An ID or a password for a new entry.
std::string Fitting(const Request& request, std::string_view field) {
  const std::string text = Required(request, field);
  if (!FitsNameLimits(text)) {
    throw std::runtime_error(fmt::format("the {} needs {} to {} characters", field, kShortestName, kLongestName));
  }
  return text;
}

/// A password that no entry can have is wrong at no cost, and is no guess.
bool IsPassword(Api& api, const Entry& entry, const std::string& password) {
  if (!FitsNameLimits(password)) return false;
  const std::string hash = api.db.Run("SELECT hash FROM takeovers WHERE id = ?", {entry}).at(0).at(0);
  return api.IsPassword(entry, hash, password);
}

void RequirePassword(Api& api, const Entry& entry, const Request& request) {
  if (!IsPassword(api, entry, request["password"])) throw std::runtime_error("wrong ID or password");
}

std::optional<Entry> Named(Api& api, const std::string& name) {
  if (!FitsNameLimits(name)) return std::nullopt;
  const auto rows = api.db.Run("SELECT id FROM takeovers WHERE name = ?", {name});
  return rows.empty() ? std::nullopt : std::optional(rows[0][0]);
}

std::string IssueUid(Api& api, const Entry& entry) {
  const std::string uid = Device::NewGuid();
  api.db.Run("INSERT INTO takeover_uids (uid, entry) VALUES (?, ?)", {uid, entry});
  return uid;
}

json Describe(Api& api, const Entry& entry, const std::string& uid) {
  const auto row = api.db.Run("SELECT name, data, version FROM takeovers WHERE id = ?", {entry}).at(0);
  return {{"takeover", {{"uid", uid}, {"name", row[0]}, {"data", row[1]}}},
          {"isUid", true},
          {"savedata_var", ParseInt(row[2]).value_or(-1)}};
}

/// Adds an operation for the device that holds a save. `act` gives the reply's members beyond the entry's.
void AddForHolder(Api& api, const std::string& name, std::function<json(const Entry&, const Request&)> act) {
  api.Add("/Takeover/" + name, [&api, act](const Request& request) -> json {
    const std::string uid = request["uid"];
    const auto rows = api.db.Run("SELECT entry, released, id FROM takeover_uids WHERE uid = ?", {uid});
    if (!rows.empty() && rows[0][1] == "1") return {{"isUid", false}};
    // An error, since "isUid": false would wipe a player only because this database was lost.
    if (rows.empty() || rows[0][0].empty()) throw std::runtime_error("this uid has no entry here");

    const Entry& entry = rows[0][0];
    api.db.Run("UPDATE takeover_uids SET released = 1 WHERE entry = ? AND id < ?", {entry, rows[0][2]});
    json reply = act(entry, request);
    reply.update(Describe(api, entry, uid));
    return reply;
  });
}

void AddHolderOperations(Api& api) {
  AddForHolder(api, "LoadFromUid", [](const Entry&, const Request&) { return json(); });
  AddForHolder(api, "CheckPassword", [&api](const Entry& entry, const Request& request) {
    return json{{"isPassword", IsPassword(api, entry, request["password"])}};
  });
  AddForHolder(api, "UpdateData", [&api](const Entry& entry, const Request& request) {
    api.db.Run("UPDATE takeovers SET data = ?, version = ? WHERE id = ?",
               {Required(request, "data"), request["savedata_ver"], entry});
    return json();
  });
  AddForHolder(api, "UpdateName", [&api](const Entry& entry, const Request& request) {
    const std::string newName = Fitting(request, "newName");
    RequirePassword(api, entry, request);
    if (Named(api, newName).value_or(entry) != entry) throw std::runtime_error("this ID is taken");
    api.db.Run("UPDATE takeovers SET name = ? WHERE id = ?", {newName, entry});
    return json();
  });
  AddForHolder(api, "UpdatePassword", [&api](const Entry& entry, const Request& request) {
    const std::string newPassword = Fitting(request, "newPassword");
    RequirePassword(api, entry, request);
    api.db.Run("UPDATE takeovers SET hash = ? WHERE id = ?", {api.Hash(newPassword), entry});
    return json();
  });
}

void CreateTables(Api& api) {
  api.db.Run(
      "CREATE TABLE IF NOT EXISTS takeovers (id INTEGER PRIMARY KEY, user TEXT REFERENCES users ON DELETE CASCADE,"
      " name TEXT UNIQUE, hash TEXT, data TEXT, version TEXT)");
  api.db.Run(
      "CREATE TABLE IF NOT EXISTS takeover_uids (id INTEGER PRIMARY KEY, uid TEXT UNIQUE,"
      " entry INTEGER REFERENCES takeovers ON DELETE SET NULL, released INTEGER DEFAULT 0)");
  api.db.Run(
      "CREATE TABLE IF NOT EXISTS takeover_backups (user TEXT REFERENCES users ON DELETE CASCADE, data TEXT,"
      " version TEXT, at TEXT)");
}

}  // namespace

void FinishTransfer(Api& api, const std::string& generateId) {
  const auto holders = api.db.Run(
      "SELECT id FROM takeover_uids WHERE NOT released AND entry = (SELECT entry FROM takeover_uids JOIN takeovers ON"
      " entry = takeovers.id WHERE user = ? ORDER BY takeover_uids.id DESC) ORDER BY id",
      {generateId});
  // The report does not say which of the later uids has the save, only that the first has it no more.
  if (holders.size() > 1) api.db.Run("UPDATE takeover_uids SET released = 1 WHERE id = ?", holders.front());
}

void AddTakeoverOperations(Api& api) {
  CreateTables(api);
  AddHolderOperations(api);

  api.Add("/Takeover/CheckName", [&api](const Request& request) {
    return json{{"exists", Named(api, request["name"]).has_value()}};
  });

  api.Add("/Takeover/InsertData", [&api](const Request& request) {
    const std::string name = Fitting(request, "name");
    if (Named(api, name)) return json{{"exists", true}};
    api.db.Run("INSERT INTO takeovers VALUES (NULL, ?, ?, ?, ?, ?)",
               {RequireUser(api, request["generateId"]), name, api.Hash(Fitting(request, "password")),
                Required(request, "data"), request["savedata_ver"]});
    const Entry entry = *Named(api, name);
    return Describe(api, entry, IssueUid(api, entry));
  });

  api.Add("/Takeover/LoadFromNameAndPassword", [&api](const Request& request) {
    const std::optional<Entry> entry = Named(api, request["name"]);
    if (!entry) throw std::runtime_error("wrong ID or password");
    RequirePassword(api, *entry, request);
    return Describe(api, *entry, IssueUid(api, *entry));
  });

  // A device that never got a user id may still receive a save.
  api.Add("/Takeover/SaveBeforeTakeOver", [&api](const Request& request) {
    const std::string user = request["generate_id"];
    if (!user.empty()) RequireUser(api, user);
    api.db.Run("INSERT INTO takeover_backups VALUES (NULLIF(?, ''), ?, ?, ?)",
               {user, Required(request, "data"), request["savedata_ver"], api.now});
    return json();
  });
}

/*
 * Serves the lists of the content file and keeps track of which user took which present. The plain
 * lists go out as they are, while presents are filtered by the `receipts` table: claiming one adds
 * a row, which moves it from the offers to the history. The content itself is not changed by any
 * request.
 */
#include "server/api.h"

using nlohmann::json;

namespace {

/// A text of the content file: one for everybody, or an object with one for each language.
json InLanguage(const json& text, const std::string& language) {
  if (!text.is_object()) return text;
  for (const auto& [name, translation] : text.items()) {
    // A name matches by its start, so "Chinese" also serves "ChineseSimplified".
    if (language.starts_with(name)) return translation;
  }
  return text.value("English", "");
}

/// Every user is offered each present of the content file once.
json Presents(Api& api, const Request& request, bool received) {
  const std::string id = RequireUser(api, request["generateId"]);
  const Database::Row user = api.db.Run("SELECT language, registered FROM users WHERE id = ?", {id}).at(0);
  json list = json::array();
  // Each present is a copy, so the edits below do not reach the shared content.
  for (json present : api.content.value("presentList", json::array())) {
    // A numeric id 7 is looked up as the text "7", which is also what `GetPresent` stores from the
    // form.
    const auto receipts =
        api.db.Run("SELECT at FROM receipts WHERE user = ? AND present = ?", {id, present.at("id").dump()});
    // Offers skip presents with a receipt, and the history skips those without, so `receipts[0]`
    // exists below when `received` is set.
    if (receipts.empty() == received) continue;
    present["description"] = InLanguage(present["description"], user[0]);
    present["start"] = received ? receipts[0][0] : present.value("start", user[1]);
    list.push_back(present);
  }
  return {{"presentList", list}};
}

void AddList(Api& api, const std::string& path, const std::string& name) {
  api.Add(path, [&api, name](const Request&) { return json{{name, api.content.value(name, json::array())}}; });
}

}  // namespace

void AddContentOperations(Api& api) {
  AddList(api, "/General/GetGeneralList", "generalList");
  AddList(api, "/Incentive/GetIncentiveList", "incentiveList");
  AddList(api, "/Ad/GetAdList", "adList");

  api.db.Run(
      "CREATE TABLE IF NOT EXISTS receipts (user TEXT REFERENCES users ON DELETE CASCADE, present TEXT, at TEXT,"
      " PRIMARY KEY (user, present))");
  api.Add("/Present/LoadPresentList", [&api](const Request& request) { return Presents(api, request, false); });
  api.Add("/Present/LoadPresentHistoryList", [&api](const Request& request) { return Presents(api, request, true); });
  api.Add("/Present/GetPresent", [&api](const Request& request) {
    const std::string user = RequireUser(api, request["generateId"]);
    for (const auto& [key, value] : request.fields) {
      // A form may name several presents. Claiming one again changes nothing and keeps the first
      // date.
      if (key == "presentId") api.db.Run("INSERT OR IGNORE INTO receipts VALUES (?, ?, ?)", {user, value, api.now});
    }
    // `Answer` merges only objects, so this null leaves the bare envelope.
    return json();
  });
}

/*
 * Creates the `reports` table and registers one shared handler, `keep`, for the paths that only
 * report. The takeover report also finishes the transfer before it is stored.
 */
#include "server/api.h"

using nlohmann::json;

/// What the game only reports is kept as it came, for a developer to look at.
void AddReportOperations(Api& api) {
  api.db.Run(
      "CREATE TABLE IF NOT EXISTS reports (user TEXT REFERENCES users ON DELETE CASCADE, path TEXT, fields TEXT,"
      " at TEXT)");
  const auto keep = [&api](const Request& request) {
    const std::string user = request["generate_id"];
    if (!user.empty()) RequireUser(api, user);
    // An empty id is stored as NULL, which the foreign key allows; for any other, `RequireUser`
    // has made sure of the `users` row.
    api.db.Run("INSERT INTO reports VALUES (NULLIF(?, ''), ?, ?, ?)",
               {user, request.path, Uri::Encode(request.fields), api.now});
    return json();
  };
  for (const char* event : {"GameStage", "GameNormal", "GameChallenge", "GameFree", "GameOffLine", "GameTraining",
                            "DiamondUse", "Gacha", "Video"}) {
    api.Add(std::string("/GameHistory/Insert") + event, keep);
  }
  for (const char* path :
       {"/BrimtideUser/Send4", "/FeedBack/Send", "/InstallReferrer/Register", "/Ad/InsertAdvertisingId"}) {
    api.Add(path, keep);
  }
  // `keep` is captured by copy, since the local is gone when requests arrive.
  api.Add("/TakeOverUser/InsertTakeOverUser", [&api, keep](const Request& request) {
    FinishTransfer(api, request["generate_id"]);
    return keep(request);
  });
}

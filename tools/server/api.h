#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/database.h"
#include "server/request.h"

/// Every operation that the game sends, by path. Requests are answered one at a time, each in one transaction.
class Api {
 public:
  /// Gives the reply's own members. Throwing undoes its changes and makes the message the reply's `error`.
  using Operation = std::function<nlohmann::json(const Request&)>;

  /// `content` holds the lists "generalList", "incentiveList", "presentList" and "adList".
  Api(const std::string& databaseFile, nlohmann::json content);

  void Add(const std::string& path, Operation operation) { operations[path] = std::move(operation); }
  /// The whole reply, envelope included, as of the date and time `dateTime`; empty for an unknown path.
  std::optional<nlohmann::json> Answer(const Request& request, const std::string& dateTime);

  Database db;
  nlohmann::json content;
  std::string now;  ///< When the request being answered arrived.

 private:
  nlohmann::json Transact(const Operation& operation, const Request& request);

  std::map<std::string, Operation> operations;
  std::mutex answering;
};

/// The content that ships with the game: its built-in settings and two welcome presents.
std::string DefaultContentFile();
nlohmann::json ReadContent(const std::string& file);

void AddUserOperations(Api& api);
void AddContentOperations(Api& api);
void AddReportOperations(Api& api);
void AddTakeoverOperations(Api& api);

/// This user's save has arrived on another device, so the one that it came from is to let go of it.
void FinishTransfer(Api& api, const std::string& generateId);

/// Makes sure that `generateId` is a row of `users`, and returns it. Throws if it is empty or was deleted.
std::string RequireUser(Api& api, const std::string& generateId);

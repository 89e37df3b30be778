#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <semaphore>
#include <string>

#include "server/database.h"
#include "server/passwords.h"
#include "server/request.h"

/// Every operation that the game sends, by path. Requests are answered one at a time, each in one transaction, except
/// for the hashing of passwords: an operation that needs a hash gives up the lock to make it, and runs again from the
/// start with the hash at hand, so that it sees what other requests changed meanwhile.
class Api {
 public:
  /// Gives the reply's own members. Throwing undoes its changes and makes the message the reply's `error`.
  using Operation = std::function<nlohmann::json(const Request&)>;

  /// `content` holds the lists "generalList", "incentiveList", "presentList" and "adList".
  Api(const std::string& databaseFile, nlohmann::json content, GuessLimits limits = {});

  void Add(const std::string& path, Operation operation) { operations[path] = std::move(operation); }
  /// The whole reply, envelope included, as of the date and time `dateTime`; empty for an unknown path.
  std::optional<nlohmann::json> Answer(const Request& request, const std::string& dateTime);

  /// For operations. The hash of a new password.
  std::string Hash(const std::string& password);
  /// For operations. Whether `password` is the one of the transfer entry `entry`, whose hash is `hash`. Counts
  /// towards the guessing limits of the entry and of the client, and throws while they refuse.
  bool IsPassword(const std::string& entry, const std::string& hash, const std::string& password);

  Database db;
  nlohmann::json content;
  std::string now;  ///< When the request being answered arrived.
  /// Set before the first request.
  Passwords passwords = SlowHashes();

 private:
  struct Work;

  nlohmann::json Transact(const Operation& operation, const Request& request);
  Work& Running();
  void EndTries(Work& work);

  std::map<std::string, Operation> operations;
  std::mutex answering;
  PasswordGuard guard;
  /// Each hash takes tens of MiB for its time.
  std::counting_semaphore<> hashing{4};
  Work* running = nullptr;  ///< Of the request that holds the lock.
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

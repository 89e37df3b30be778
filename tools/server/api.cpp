#include "server/api.h"

#include <fmt/core.h>

#include <fstream>

#include "engine/core/assets.h"

using nlohmann::json;

namespace {

/// More runs than this means that the entry keeps changing under the request; the client may try again.
constexpr int kMostRuns = 8;

/// Thrown by an operation that needs a hash first. Not a `std::exception`, so that nothing on the way mistakes it for a
/// failure of the request.
struct NeedsHash {};

}  // namespace

/// What one request has learnt outside the lock, kept over its runs.
struct Api::Work {
  struct Check {
    std::string hash;
    std::string password;
    auto operator<=>(const Check&) const = default;
  };

  /// Makes what the last run asked for. An error is kept for the next run to report.
  void MakeHash(const Passwords& passwords) {
    try {
      if (newHash) {
        hashes[*newHash] = passwords.hash(*newHash);
      } else if (check) {
        checked[*check] = passwords.verify(check->hash, check->password);
      }
    } catch (const std::exception& error) {
      failure = error.what();
    }
    newHash.reset();
    check.reset();
  }

  std::string client;
  std::map<std::string, std::string> hashes;  ///< By password.
  std::map<Check, bool> checked;
  std::optional<std::string> newHash;
  std::optional<Check> check;
  std::optional<std::string> failure;
  /// The guessing limits' tries that this request holds, by entry, with what the check found.
  std::map<std::string, std::optional<bool>> tries;
};

std::string DefaultContentFile() { return Assets::Path("settings/server_content.json"); }

json ReadContent(const std::string& file) {
  json content = json::parse(std::ifstream(file), nullptr, /*allow_exceptions=*/false);
  if (!content.is_object()) throw std::runtime_error(file + " is not a JSON object");
  return content;
}

Api::Api(const std::string& databaseFile, json content, GuessLimits limits)
    : db(databaseFile), content(std::move(content)), guard(std::move(limits)) {
  AddUserOperations(*this);
  AddContentOperations(*this);
  AddReportOperations(*this);
  AddTakeoverOperations(*this);
}

std::optional<json> Api::Answer(const Request& request, const std::string& dateTime) {
  const auto found = operations.find(request.path);
  if (found == operations.end()) return std::nullopt;

  Work work{.client = request.client};
  json reply = {{"eof", true}, {"error", ""}, {"serverDateTime", dateTime}};
  for (int run = 1;; ++run) {
    {
      const std::lock_guard lock(answering);
      now = dateTime;
      running = &work;
      bool needsHash = false;
      try {
        if (work.failure) throw std::runtime_error(*work.failure);
        if (run > kMostRuns) throw std::runtime_error("busy; try again");
        const json members = Transact(found->second, request);
        if (members.is_object()) reply.update(members);
      } catch (const NeedsHash&) {
        needsHash = true;
      } catch (const std::exception& error) {
        reply["error"] = error.what();
      }
      running = nullptr;
      if (!needsHash) {
        EndTries(work);
        return reply;
      }
    }
    hashing.acquire();
    work.MakeHash(passwords);
    hashing.release();
  }
}

Api::Work& Api::Running() {
  if (!running) throw std::logic_error("only an operation may ask for a hash");
  return *running;
}

void Api::EndTries(Work& work) {
  for (const auto& [entry, right] : work.tries) guard.End(entry, work.client, right);
}

std::string Api::Hash(const std::string& password) {
  Work& work = Running();
  const auto found = work.hashes.find(password);
  if (found != work.hashes.end()) return found->second;
  work.newHash = password;
  throw NeedsHash();
}

bool Api::IsPassword(const std::string& entry, const std::string& hash, const std::string& password) {
  Work& work = Running();
  if (!work.tries.contains(entry)) {
    if (const auto wait = guard.Begin(entry, work.client)) {
      const auto seconds = std::max<long>(1, std::chrono::ceil<std::chrono::seconds>(*wait).count());
      throw std::runtime_error(fmt::format("too many wrong passwords; try again in {} s", seconds));
    }
    work.tries[entry] = std::nullopt;
  }
  const Work::Check check{hash, password};
  const auto found = work.checked.find(check);
  if (found == work.checked.end()) {
    work.check = check;
    throw NeedsHash();
  }
  work.tries[entry] = found->second;
  return found->second;
}

json Api::Transact(const Operation& operation, const Request& request) {
  db.Run("BEGIN IMMEDIATE");
  try {
    json members = operation(request);
    db.Run("COMMIT");
    return members;
  } catch (...) {
    db.Run("ROLLBACK");
    throw;
  }
}

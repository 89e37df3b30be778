#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

/// The lengths of a transfer ID and of its password, in UTF-16 code units. They are the game's own, which keeps them in
/// `InputLimit` (shell/widgets/input_limit.h); a server that took longer ones would hold entries that no game can use.
constexpr int kShortestName = 4;
constexpr int kLongestName = 8;

/// Whether `text` has a length that the game lets a player type as an ID or a password.
bool FitsNameLimits(std::string_view text);

/// Turns passwords into hashes and checks them. Slow on purpose, so they are called outside the server's lock.
struct Passwords {
  std::function<std::string(const std::string& password)> hash;
  std::function<bool(const std::string& hash, const std::string& password)> verify;
};

/// With libsodium's interactive settings: 64 MiB and some tens of milliseconds each.
Passwords SlowHashes();

/// How long a run of wrong passwords keeps one key (a transfer entry, or a client's address) from trying again.
struct GuessSchedule {
  /// Wrong passwords in a row that cost nothing.
  int freeTries = 5;
  /// The wait after the first wrong password beyond the free ones; it doubles with each further one.
  std::chrono::milliseconds firstWait{1000};
  std::chrono::milliseconds longestWait{std::chrono::minutes(15)};
  /// A key that has not failed for this long starts afresh.
  std::chrono::milliseconds forgetAfter{std::chrono::hours(1)};
};

struct GuessLimits {
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  GuessSchedule perEntry;
  /// Higher than an entry's: a player who mistypes on several entries, or a test, is one client.
  GuessSchedule perClient{.freeTries = 20};
  Clock clock = [] { return std::chrono::steady_clock::now(); };
};

/// Slows down the guessing of passwords. A try is taken before a password is checked and its outcome given after;
/// beyond the free tries a key has at most one try in flight, so a burst of parallel guesses gains nothing.
/// Not thread-safe: the caller holds a lock.
class PasswordGuard {
 public:
  explicit PasswordGuard(GuessLimits limits) : limits(std::move(limits)) {}

  /// Takes a try for both keys (an empty client counts as none), or gives the time until one may try again.
  std::optional<std::chrono::milliseconds> Begin(const std::string& entry, const std::string& client);
  /// Gives back the try taken by `Begin`. An outcome of none (the check never ran) counts neither way.
  void End(const std::string& entry, const std::string& client, std::optional<bool> right);

 private:
  struct Key {
    int failures = 0;
    int inFlight = 0;
    std::chrono::steady_clock::time_point lastFailure{};
    std::chrono::steady_clock::time_point waitUntil{};
  };
  using Keys = std::map<std::string, Key>;

  std::optional<std::chrono::milliseconds> Refusal(Keys& keys, const std::string& name, const GuessSchedule& schedule,
                                                   std::chrono::steady_clock::time_point now);
  void Settle(Keys& keys, const std::string& name, const GuessSchedule& schedule, std::optional<bool> right,
              bool resetOnRight, std::chrono::steady_clock::time_point now);

  GuessLimits limits;
  Keys entries;
  Keys clients;
};

/*
 * Hashes passwords with libsodium and limits how fast they can be guessed. `Begin` asks `Refusal`
 * about the entry and the client, and counts a try in flight only if neither refuses. `End` passes
 * the outcome to `Settle`, which gives the try back and sets the next wait. Each `Begin` that took
 * a try needs one `End` with the same names.
 */
#include "server/passwords.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/strings.h"

using std::chrono::milliseconds;
using std::chrono::steady_clock;

bool FitsNameLimits(std::string_view text) {
  const int length = Utf16Length(text);
  return length >= kShortestName && length <= kLongestName;
}

Passwords SlowHashes() {
  if (sodium_init() < 0) throw std::runtime_error("libsodium did not start");
  return {
      .hash =
          [](const std::string& password) {
            char hash[crypto_pwhash_STRBYTES];
            // The result holds the salt and the settings too, so checking needs no other stored
            // value.
            if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                  crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
              throw std::runtime_error("out of memory");
            }
            return std::string(hash);
          },
      .verify =
          [](const std::string& hash, const std::string& password) {
            return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
          },
  };
}

std::optional<milliseconds> PasswordGuard::Begin(const std::string& entry, const std::string& client) {
  const steady_clock::time_point now = limits.clock();
  std::optional<milliseconds> wait = Refusal(entries, entry, limits.perEntry, now);
  if (!client.empty()) {
    if (const auto clientWait = Refusal(clients, client, limits.perClient, now)) {
      wait = std::max(wait.value_or(milliseconds(0)), *clientWait);
    }
  }
  // A wait of zero is still a refusal; only an empty result means that the try was taken.
  if (wait) return wait;
  ++entries[entry].inFlight;
  if (!client.empty()) ++clients[client].inFlight;
  return std::nullopt;
}

void PasswordGuard::End(const std::string& entry, const std::string& client, std::optional<bool> right) {
  const steady_clock::time_point now = limits.clock();
  Settle(entries, entry, limits.perEntry, right, /*resetOnRight=*/true, now);
  // A client that knows its own password has not shown that it knows anyone else's.
  if (!client.empty()) Settle(clients, client, limits.perClient, right, /*resetOnRight=*/false, now);
}

// With 5 free tries and 3 failures, two tries in flight let a third start (3 + 2 is not above 5),
// but three refuse a fourth.
std::optional<milliseconds> PasswordGuard::Refusal(Keys& keys, const std::string& name, const GuessSchedule& schedule,
                                                   steady_clock::time_point now) {
  const auto found = keys.find(name);
  if (found == keys.end()) return std::nullopt;
  Key& key = found->second;
  if (key.failures > 0 && now >= key.waitUntil && now - key.lastFailure >= schedule.forgetAfter) key.failures = 0;
  // Rounded up, so that 0.3 ms left gives 1 ms and a caller that waits as told is not early.
  if (now < key.waitUntil) return std::chrono::ceil<milliseconds>(key.waitUntil - now);
  // The try in flight may be the one that starts the wait.
  if (key.inFlight > 0 && key.failures + key.inFlight > schedule.freeTries) return milliseconds(0);
  return std::nullopt;
}

void PasswordGuard::Settle(Keys& keys, const std::string& name, const GuessSchedule& schedule,
                           std::optional<bool> right, bool resetOnRight, steady_clock::time_point now) {
  const auto found = keys.find(name);
  if (found == keys.end()) return;
  Key& key = found->second;
  --key.inFlight;
  // An empty `right` equals neither false nor true, so it changes no failures.
  if (right == false) {
    ++key.failures;
    key.lastFailure = now;
    if (key.failures > schedule.freeTries) {
      milliseconds wait = schedule.firstWait;
      // With the default entry schedule the 6th failure waits 1 s, the 7th 2 s, the 8th 4 s, and
      // from the 16th on 15 minutes. Stopping at the longest wait also keeps the doubling from
      // overflowing.
      for (int extra = schedule.freeTries + 1; extra < key.failures && wait < schedule.longestWait; ++extra) wait *= 2;
      key.waitUntil = now + std::min(wait, schedule.longestWait);
    }
  } else if (right == true && resetOnRight) {
    // Clears the failures and the wait, but keeps the count of other tries still to be given back.
    key = {.inFlight = key.inFlight};
  }
  if (key.failures == 0 && key.inFlight == 0) keys.erase(found);
}

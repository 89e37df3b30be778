#include "engine/store/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/store/save_digest.h"
#include "engine/store/save_pages.h"
#include "engine/store/store_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRetryFrames = 300;

struct State {
  Store::Values values;
  std::set<std::string> changed;
  fs::path path;  ///< Empty while the store lives in memory only.
  std::optional<int> framesToCommit;
  Store::Trouble trouble = Store::Trouble::None;
  bool frozen = false;
  /// What was read from a damaged file, which the next commit replaces whole rather than writes into.
  std::optional<Store::Salvage> salvage;
  bool replacing = false;
  /// Where the damaged file was set aside, once it has been.
  fs::path aside;
  /// What could be read of a file that the system kept from being read whole, while it still cannot be: nothing is
  /// written into it unless it reads again just as this, so that no value of this run takes the place of one that it
  /// never read.
  std::optional<Store::Values> unread;
  /// The system failed to read some of the file: nothing is written in this run, since the disk may fail again.
  bool readFailed = false;
  /// The file's count of changes as this run last read or wrote it: another program has changed the file where it
  /// counts otherwise. 0 for a file that was not there.
  std::optional<StoreFile::Changes> seen;
  bool troubledAtOpen = false;
};

Store::Trouble simulated = Store::Trouble::None;

State& state() {
  static State instance;
  return instance;
}

template <class T>
const T* Find(std::string_view key) {
  const auto found = state().values.find(key);
  return found == state().values.end() ? nullptr : std::get_if<T>(&found->second);
}

template <class T>
void Put(std::string_view key, T value) {
  const T* old = Find<T>(key);
  if (state().frozen || (old && *old == value)) return;
  state().values.insert_or_assign(std::string(key), std::move(value));
  state().changed.emplace(key);
}

/// Links a damaged file, and moves its journal, to a name that is still free, so that the file can be replaced.
/// Whatever lies at a name, even a link that leads nowhere, keeps it taken.
fs::path SetAside(const fs::path& file) {
  constexpr int kNames = 1000;
  std::error_code error;
  for (int number = 1; number <= kNames; ++number) {
    const std::string aside = file.string() + ".damaged" + (number == 1 ? "" : std::to_string(number));
    fs::create_hard_link(file, aside, error);
    if (error && error != std::errc::file_exists) {
      fs::copy_file(file, aside, error);
    }
    if (error == std::errc::file_exists) continue;
    if (error) break;
    fs::rename(file.string() + "-journal", aside + "-journal", error);
    Log::Warn("The damaged save file was set aside as {}", aside);
    return aside;
  }
  throw StoreFile::SystemError("the damaged file cannot be set aside", error);
}

/// So that a rename in the folder outlives a loss of power.
void SyncFolder(const fs::path& folder) {
  const int handle = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  fsync(handle);
  close(handle);
}

/// Rewrites a file that an older version left with old copies of rows in freed space. A file that cannot be rewritten
/// now is cleaned at a later start.
void CleanOnce(StoreFile& opened, const fs::path& file, const Store::Values& values) {
  try {
    opened.CleanOnce(values);
  } catch (const StoreFile::Error& failure) {
    Log::Warn("The save file {} keeps its freed space for now: {}", file.string(), failure.what());
  }
  try {
    opened.MendDigests(values);
  } catch (const StoreFile::Error& failure) {
    Log::Warn("The save file {} keeps its digests as they are for now: {}", file.string(), failure.what());
  }
}

/// Whether the file that could not be read now reads whole, and just as it read then: only then may this run's changes
/// go into it.
bool ReadsAgain(State& store, std::chrono::milliseconds wait) {
  try {
    StoreFile file(store.path);
    if (file.ReadAll(wait) != *store.unread) {
      throw StoreFile::Error("it now holds other values than it gave this run", StoreFile::Cause::System);
    }
    store.seen = file.Seen();
  } catch (const StoreFile::Error&) {
    return false;
  }
  Log::Info("The save file reads again");
  store.unread.reset();
  return true;
}

/// Writes everything into a fresh file and puts that in the place of the damaged one, which is set aside first.
void Replace(State& store) {
  const fs::path fresh = store.path.string() + ".fresh";
  std::error_code error;
  fs::remove(fresh, error);
  fs::remove(fresh.string() + "-journal", error);
  StoreFile freshFile(fresh);
  freshFile.Write(store.changed, store.values, 0);
  if (store.aside.empty() && fs::exists(store.path, error)) store.aside = SetAside(store.path);
  fs::rename(fresh, store.path, error);
  if (error) throw StoreFile::SystemError("the fresh save file cannot take the damaged one's place", error);
  SyncFolder(store.path.parent_path());
  store.seen = freshFile.Seen();
  if (!store.aside.empty() && store.salvage) store.salvage->damagedFile = store.aside;
  store.replacing = false;
}

}  // namespace

int Store::GetInt(std::string_view key, int fallback) {
  const int* value = Find<int>(key);
  return value ? *value : fallback;
}

float Store::GetFloat(std::string_view key, float fallback) {
  const float* value = Find<float>(key);
  return value ? *value : fallback;
}

std::string Store::GetText(std::string_view key, std::string_view fallback) {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(fallback);
}

bool Store::Has(std::string_view key) { return state().values.contains(key); }

const Store::Values& Store::All() { return state().values; }

void Store::SetInt(std::string_view key, int value) { Put(key, value); }

void Store::SetFloat(std::string_view key, float value) {
  if (std::isfinite(value)) {
    Put(key, value);
  } else {
    Log::Warn("{} keeps its value: {} cannot be stored", key, value);
  }
}

void Store::SetText(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

void Store::Delete(std::string_view key) {
  const auto found = state().values.find(key);
  if (state().frozen || found == state().values.end()) return;
  state().changed.insert(found->first);
  state().values.erase(found);
}

void Store::DeleteAll() {
  if (state().frozen) return;
  for (const auto& [key, value] : state().values) state().changed.insert(key);
  state().values.clear();
}

void Store::Save() { state().framesToCommit = 1; }

void Store::Freeze() { state().frozen = true; }

void Store::Open(const fs::path& file) {
  Close();
  State& store = state();
  store.path = file;
  std::error_code error;
  const bool exists = fs::exists(file, error);
  try {
    if (error) throw StoreFile::SystemError("its folder cannot be searched", error);
    if (exists && !fs::is_regular_file(file, error))
      throw StoreFile::Error("it is not a file", StoreFile::Cause::System);
    store.seen = 0;
    if (exists) {
      StoreFile opened(file);
      store.values = opened.ReadAll();
      CleanOnce(opened, file, store.values);
      store.seen = opened.Seen();
    }
    return;
  } catch (const StoreFile::Error& failure) {
    const SavePages::Reading reading = SavePages::Read(file, SaveDigest::ListedBy);
    const SaveDigest::Kept kept = SaveDigest::KeepListed(reading);
    store.values = kept.values;
    if (failure.cause != StoreFile::Cause::Damage || reading.readFailed) {
      if (failure.cause == StoreFile::Cause::Busy) {
        Log::Error("The save file {} is held by another program, and is left as it is", file.string());
      } else {
        Log::Error("The save file {} cannot be read, and is left as it is: {}", file.string(), failure.what());
      }
      Log::Warn("{} values of it could be read and are played with; none is written", store.values.size());
      store.unread = store.values;
      store.readFailed = failure.cause == StoreFile::Cause::ReadFailed || reading.readFailed;
      store.trouble = Trouble::Unreadable;
      store.troubledAtOpen = true;
      return;
    }
    Log::Error("The save file {} is damaged: {}", file.string(), failure.what());
    // Where its digests show that no value was lost, the player has nothing to be told: it is only written afresh.
    if (kept.everyValue) {
      Log::Warn("Its digests list just the {} values that are whole, which are kept", store.values.size());
    } else {
      Log::Warn("{} values of it are whole and are kept", store.values.size());
      store.salvage = Salvage{store.values.size(), file};
      store.troubledAtOpen = true;
    }
  }
  store.replacing = true;
  for (const auto& [key, value] : store.values) store.changed.insert(key);
  Commit();
}

void Store::Peek(const fs::path& file) {
  Close();
  try {
    state().values = StoreFile(file, StoreFile::Access::LookOnly).ReadAll(std::chrono::milliseconds(0));
  } catch (const StoreFile::Error& failure) {
    Log::Info("The save file {} cannot be looked at: {}", file.string(), failure.what());
  }
  state().frozen = true;
}

void Store::Close() { state() = {}; }

void Store::EndFrame() {
  if (state().framesToCommit && --*state().framesToCommit == 0) Commit();
}

bool Store::Commit(std::chrono::milliseconds wait) {
  State& store = state();
  store.framesToCommit.reset();
  if (store.path.empty()) return true;
  // With nothing changed, a commit still looks whether another program has changed the file, so as to make its digests
  // whole again; but a file that this run could not read, or that was not there, holds nothing of this run's. A damaged
  // file is replaced even by an empty fresh one, since it is never written into.
  if (store.changed.empty() && !store.replacing && (store.unread || store.seen == 0)) return true;
  const auto deadline = std::chrono::steady_clock::now() + wait;
  const auto left = [&] {
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()));
  };
  if (store.unread && (store.readFailed || !ReadsAgain(store, left()))) {
    store.trouble = Trouble::Unreadable;
    store.framesToCommit = kRetryFrames;
    return false;
  }
  try {
    if (simulated != Trouble::None) throw StoreFile::Error("as asked", StoreFile::Cause::System, simulated);
    // Opened for each commit, so that a disk which was read-only a moment ago gets a fresh try.
    if (store.replacing) {
      Replace(store);
    } else {
      StoreFile file(store.path, StoreFile::Access::Write, left());
      if (store.changed.empty() && store.seen) {
        file.WriteIfChanged(store.values, *store.seen);
      } else {
        file.Write(store.changed, store.values, store.seen);
      }
      store.seen = file.Seen();
    }
  } catch (const StoreFile::Error& error) {
    if (store.trouble == Trouble::None)
      Log::Error("Saving to {} failed and will be tried again: {}", store.path.string(), error.what());
    store.trouble = error.trouble;
    store.framesToCommit = kRetryFrames;
    return false;
  }
  if (store.trouble != Trouble::None) Log::Info("Saving works again");
  store.trouble = Trouble::None;
  store.changed.clear();
  return true;
}

const std::optional<Store::Salvage>& Store::Salvaged() { return state().salvage; }

bool Store::TroubledAtOpen() { return state().troubledAtOpen; }

Store::Trouble Store::CommitTrouble() { return state().trouble; }

void Store::Simulate(Trouble trouble) { simulated = trouble; }

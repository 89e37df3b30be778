#include "engine/store/store.h"

#include <cmath>
#include <optional>
#include <set>

#include "engine/core/log.h"
#include "engine/store/store_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kRetryFrames = 300;

struct State {
  Store::Values values;
  std::set<std::string> changed;
  fs::path path;  ///< Empty while the store lives in memory only.
  std::optional<int> framesToCommit;
  bool failing = false;
  bool frozen = false;
};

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

/// Moves a damaged file, and its journal, to a name that is still free.
bool SetAside(const fs::path& file) {
  std::error_code error;
  std::string aside = file.string() + ".damaged";
  for (int number = 2; fs::exists(aside, error); ++number) aside = file.string() + ".damaged" + std::to_string(number);
  fs::rename(file, aside, error);
  if (error) {
    Log::Error("It cannot be set aside ({}), so nothing will be saved in this run", error.message());
    return false;
  }
  fs::rename(file.string() + "-journal", aside + "-journal", error);
  Log::Warn("It was set aside as {}; starting afresh", aside);
  return true;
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
  std::error_code ignored;
  try {
    if (fs::exists(file, ignored)) state().values = StoreFile(file).ReadAll();
  } catch (const StoreFile::Error& error) {
    if (error.busy) throw std::runtime_error("another program is using the save file " + file.string());
    Log::Error("The save file {} cannot be read: {}", file.string(), error.what());
    if (!SetAside(file)) return;
  }
  state().path = file;
}

void Store::Close() { state() = {}; }

void Store::EndFrame() {
  if (state().framesToCommit && --*state().framesToCommit == 0) Commit();
}

bool Store::Commit() {
  State& store = state();
  store.framesToCommit.reset();
  if (store.changed.empty() || store.path.empty()) return true;
  try {
    // Opened for each commit, so that a disk which was read-only a moment ago gets a fresh try.
    StoreFile(store.path).Write(store.changed, store.values);
  } catch (const StoreFile::Error& error) {
    if (!store.failing)
      Log::Error("Saving to {} failed and will be tried again: {}", store.path.string(), error.what());
    store.failing = true;
    store.framesToCommit = kRetryFrames;
    return false;
  }
  if (store.failing) Log::Info("Saving works again");
  store.failing = false;
  store.changed.clear();
  return true;
}

/*
 * Works out the address of a server operation by joining a base, a service segment and an
 * operation name. The bases are read from the settings on first need and then kept in `asset`; a
 * server set in Http takes precedence, and the settings are then not read.
 */
#include "online/request/url.h"

#include <map>

#include "engine/core/assets.h"
#include "engine/core/fault.h"
#include "engine/net/http.h"
#include "engine/net/json_reader.h"
#include "shell/boot/android_api_level.h"

namespace QL {
namespace {

struct Platform {
  bool testMode = false;
  std::string production, productionOld, testing;

  void Read(const JsonReader& json) {
    json.Field("_testMode", testMode);
    json.Field("_production", production);
    json.Field("_productionOld", productionOld);
    json.Field("_testing", testing);
  }
};

/// One service's entry.
struct Environment {
  Platform android;

  void Read(const JsonReader& json) { json.Field("_android", android); }
  const std::string& Url() const {
    if (android.testMode) return android.testing;
    return AndroidApiLevel::IsOlder() ? android.productionOld : android.production;
  }
};

struct Asset {
  // The keys are views of the string literals in Read, which last as long as the program.
  std::map<std::string_view, Environment> entries;

  void Read(const JsonReader& json) {
    // Names each entry that Url passes to Address. Indexing creates the entry before it is read,
    // and Base looks it up with at(), which throws for a name missing here.
    for (const char* name : {"_default", "_general", "_incentive", "_user", "_present", "_takeover", "_takeOverUser",
                             "_feedBack", "_gameHistory", "_brimtideUser", "_userData"}) {
      json.Field(name, entries[name]);
    }
  }
};

std::optional<Asset> asset;

std::string Base(std::string_view entry) {
  if (!Http::Server().empty()) return Http::Server();
  if (!asset) Url::Load(Assets::Read("settings/Url.json"));
  // An empty address falls back to "_default", which then chooses by its own test mode and not by
  // that of the service.
  const std::string& own = asset->entries.at(entry).Url();
  return own.empty() ? asset->entries.at("_default").Url() : own;
}

}  // namespace

void Url::Load(std::string_view json) {
  asset = JsonReader::Parse<Asset>(json);
  if (!asset) throw FatalError("the asset settings/Url.json cannot be read");
}

std::string Url::Address(std::string_view entry, std::string_view segment, std::string_view add) {
  return Base(entry).append(segment).append(add);
}

}  // namespace QL

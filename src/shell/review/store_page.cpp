/*
 * Builds the address of the store page from a settings asset and the escaped package name.
 */
#include "shell/review/store_page.h"

#include "engine/core/assets.h"
#include "engine/core/fault.h"
#include "engine/device/device.h"
#include "engine/net/json_reader.h"
#include "engine/net/uri.h"

namespace {

struct StoreSettings {
  std::string pageOfPackage;  ///< The page of any application, less its package name.

  void Read(const JsonReader& json) { json.Field("_pageOfPackage", pageOfPackage); }
};

StoreSettings LoadStoreSettings() {
  const std::optional<StoreSettings> settings = JsonReader::Parse<StoreSettings>(Assets::Read("settings/Store.json"));
  if (!settings) throw FatalError("the asset settings/Store.json cannot be read");
  return *settings;
}

}  // namespace

std::string StorePage() {
  // Read at the first call and kept for later ones. A failed read throws a `FatalError` and is
  // tried again at the next call.
  static const StoreSettings settings = LoadStoreSettings();
  return settings.pageOfPackage + Uri::Escape(Device::PackageId());
}

/*
 * Reads the ad list's rows from JSON and decides whether a row is meant for the device's language.
 */
#include "ads/list/ad_information.h"

#include "engine/core/strings.h"
#include "engine/device/device.h"
#include "engine/net/json_reader.h"

namespace QL::Ad {
namespace {

/// A filter that names any language passes only those; exclusions count only where there is nothing else.
bool Passes(const std::string& filter, const std::string& device) {
  bool namesAny = false;
  bool excluded = false;
  for (const std::string_view entry : Split(filter, ",")) {
    const bool matches = entry.find(device) != std::string_view::npos;
    if (entry.find('!') != std::string_view::npos) {
      // No early return here, as a later entry may still name the device. For "en", "!ja,!ko"
      // passes, "!en" fails, "ja" fails since it names another language, and "!en,en" passes.
      excluded |= matches;
    } else if (!entry.empty()) {
      if (matches) return true;
      namesAny = true;
    }
  }
  return !namesAny && !excluded;
}

}  // namespace

bool AdParameter::JudgeLanguage() const {
  // Kept in a mutable field, so that `AdManager::Judge` can ask on const rows without splitting
  // the filter at each draw.
  if (!_judgeLanguage) _judgeLanguage = Passes(ToLower(language), ToLower(Device::SystemLanguage()));
  return *_judgeLanguage;
}

void AdParameter::Read(const JsonReader& json) {
  json.Field("spot", spot);
  json.Field("type", type);
  json.Field("active", active);
  json.Field("percent", percent);
  json.Field("language", language);
}

void AdInformation::Read(const JsonReader& json) { json.Field("adList", adList); }

}  // namespace QL::Ad

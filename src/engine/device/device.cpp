/*
 * Answers questions about the system through SDL and uname, makes random ids, and hands links to
 * other applications. The locale, the API level and the link opener are process-wide values that
 * setters replace. The locale is looked up at the first request for a language and then kept, so a
 * later change in the system goes unnoticed. A link is checked before either way of opening it, so
 * a replacement opener receives only links that pass.
 */
#include "engine/device/device.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "engine/core/log.h"

namespace {

/// The first entry that begins a locale names its language.
constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
    {"ja_", "Japanese"},
    {"en_", "English"},
    {"zh_CN", "ChineseSimplified"},
    {"zh_SG", "ChineseSimplified"},
    {"zh_TW", "ChineseTraditional"},
    {"zh_HK", "ChineseTraditional"},
    {"zh_MO", "ChineseTraditional"},
    {"zh_", "Chinese"},
    {"ko_", "Korean"},
    {"fr_", "French"},
    {"de_", "German"},
    {"es_", "Spanish"},
    {"it_", "Italian"},
    {"pt_", "Portuguese"},
    {"ru_", "Russian"},
    {"nl_", "Dutch"},
    {"sv_", "Swedish"},
    {"pl_", "Polish"},
    {"tr_", "Turkish"},
    {"ar_", "Arabic"},
    {"th_", "Thai"},
    {"vi_", "Vietnamese"},
    {"id_", "Indonesian"},
};

std::optional<std::string> locale;
int apiLevel = 34;
std::function<void(const std::string&)> urlOpener;

std::string SystemLocale() {
  // SDL returns one allocation, a list with the most preferred locale first, so only its head is
  // read and one call frees it all.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
  if (!preferred || !preferred->language) return {};
  return fmt::format("{}_{}", preferred->language, preferred->country ? preferred->country : "");
}

utsname SystemNames() {
  utsname names{};
  uname(&names);
  return names;
}

bool MayOpen(const std::string& url) {
  const auto hasScheme = [&](std::string_view scheme) {
    return SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
  };
  return (hasScheme("http://") || hasScheme("https://") || hasScheme("mailto:")) &&
         std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

}  // namespace

std::string Device::SystemLanguage() {
  if (!locale) locale = SystemLocale();
  // The added underscore lets a bare "ja" match "ja_". An empty locale becomes "_", which matches
  // no entry and gives "Unknown".
  const std::string terminated = *locale + '_';
  for (const auto& [prefix, name] : kLanguages) {
    if (terminated.starts_with(prefix)) return std::string(name);
  }
  return "Unknown";
}

void Device::SetLocale(std::string replacement) { locale = std::move(replacement); }

std::string Device::Model() { return fmt::format("PC ({})", SystemNames().machine); }

std::string Device::OperatingSystem() {
  const utsname names = SystemNames();
  return fmt::format("{} {}", names.sysname, names.release);
}

int Device::ApiLevel() { return apiLevel; }

void Device::SetApiLevel(int level) { apiLevel = level; }

bool Device::OpenUrl(const std::string& url) {
  if (!MayOpen(url)) {
    Log::Warn("Not opening a link that is not http, https or mailto: {:.200}", url);
    return false;
  }
  if (urlOpener) {
    urlOpener(url);
  } else if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("Cannot open a link: {}", SDL_GetError());
    return false;
  }
  return true;
}

void Device::SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener = std::move(opener); }

std::string Device::NewGuid() {
  std::random_device source;  // Not the game's source: an id must differ between runs with the same seed.
  std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  for (char& c : guid) {
    // The fixed 4 marks a version 4 GUID, and the y becomes 8, 9, a or b, its variant. No digit
    // put in is itself an x or a y.
    if (c == 'x') c = "0123456789abcdef"[source() % 16];
    if (c == 'y') c = "89ab"[source() % 4];
  }
  return guid;
}

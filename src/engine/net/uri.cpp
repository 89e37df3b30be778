#include "engine/net/uri.h"

#include <curl/curl.h>

#include <memory>

namespace {

using CurlText = std::unique_ptr<char, void (*)(void*)>;

}  // namespace

// Both return early for an empty text, because curl takes a length of 0 as a request to measure it.
std::string Uri::Escape(std::string_view text) {
  if (text.empty()) return {};
  const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

std::string Uri::Unescape(std::string_view text) {
  if (text.empty()) return {};
  int length = 0;
  const CurlText plain(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &length), curl_free);
  return plain ? std::string(plain.get(), length) : std::string();
}

std::string Uri::Encode(const Form& form) {
  std::string encoded;
  for (const auto& [name, value] : form) {
    if (!encoded.empty()) encoded += '&';
    encoded += Escape(name) + '=' + Escape(value);
  }
  return encoded;
}

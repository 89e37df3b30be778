/*
 * Turns a query string into a flat list of names and values and back. Parsing cuts the still
 * escaped text at "&" and then at "=", and unescapes only the pieces, so an escaped "&" or "="
 * stays inside its name or value.
 */
#include "ads/referrer/http_utility.h"

#include "engine/core/strings.h"
#include "engine/net/uri.h"

namespace QL {
namespace {

/// Here an empty text is one empty piece.
std::vector<std::string_view> Pieces(std::string_view text, std::string_view separator) {
  return text.empty() ? std::vector{text} : Split(text, separator);
}

std::string Decode(std::string_view text) { return ReplaceAll(Uri::Unescape(text), "+", " "); }

}  // namespace

NameValueCollection HttpUtility::ParseQueryString(std::string_view query) {
  NameValueCollection entries;
  for (const std::string_view piece : Pieces(query, "&")) {
    const std::vector<std::string_view> sides = Pieces(piece, "=");
    const std::optional<std::string> name = sides.size() > 1 ? std::optional(Decode(sides[0])) : std::nullopt;
    // Commas are looked for after decoding, so an escaped one splits too: "a=1%2C2" gives (a, 1)
    // and (a, 2).
    const std::string values = Decode(sides[name ? 1 : 0]);
    for (const std::string_view value : Pieces(values, ",")) entries.push_back({name, std::string(value)});
  }
  return entries;
}

std::string HttpUtility::ToQueryString(const NameValueCollection& entries) {
  std::string query;
  for (const QueryEntry& entry : entries) {
    if (&entry != &entries.front()) query += '&';
    // An entry without a name gets no "=", which is what makes it parse back as nameless.
    if (entry.name) query += Uri::Escape(*entry.name) + '=';
    query += Uri::Escape(entry.value);
  }
  return query;
}

}  // namespace QL

/*
 * Helpers that work on the bytes of UTF-8 text. `Split` and `Trim` return views, so the caller's
 * text must outlive them.
 */
#include "engine/core/strings.h"

#include <fmt/format.h>

#include <charconv>

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> pieces;
  if (text.empty()) return pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    // "a,,b" yields "a", an empty piece and "b"; the rest after the last separator is added below,
    // even if empty.
    text.remove_prefix(end + separator.size());
  }
  pieces.push_back(text);
  return pieces;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n";
  const auto first = text.find_first_not_of(kSpace);
  return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kSpace) + 1 - first);
}

int Utf16Length(std::string_view text) {
  int units = 0;
  // Continuation bytes count 0. A lead byte from 0xf0 starts a character beyond U+FFFF, which
  // takes two units in UTF-16; other bytes count 1.
  for (const unsigned char byte : text) units += (byte & 0xc0) == 0x80 ? 0 : byte >= 0xf0 ? 2 : 1;
  return units;
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return lower;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return fmt::format("{}", fmt::join(Split(text, from), to));
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes a minus but no plus. "+5" loses its plus, while "+-5" keeps it and is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Refuses "12px", where reading stops early, and numbers too large for an int.
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

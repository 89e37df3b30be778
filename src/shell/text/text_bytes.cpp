#include "shell/text/text_bytes.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/strings.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Within(unsigned char byte, unsigned char low, unsigned char high) { return byte >= low && byte <= high; }

/// The length of the UTF-8 character at the start of `text`, or 0 when the bytes there are not one. Overlong forms,
/// surrogates and numbers past U+10FFFF are not characters, and neither is NUL, which a text file never holds.
size_t CharacterLength(std::string_view text) {
  const auto byte = [&](size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0; };
  const unsigned char lead = byte(0);
  if (Within(lead, 0x01, 0x7F)) return 1;
  const auto trailing = [&](size_t from, size_t to) {
    for (size_t at = from; at < to; ++at) {
      if (!Within(byte(at), 0x80, 0xBF)) return false;
    }
    return true;
  };
  // The second byte's range rules out the overlong forms, the surrogates and what lies past U+10FFFF.
  if (Within(lead, 0xC2, 0xDF)) return Within(byte(1), 0x80, 0xBF) ? 2 : 0;
  if (Within(lead, 0xE0, 0xEF)) {
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    return Within(byte(1), low, high) && trailing(2, 3) ? 3 : 0;
  }
  if (Within(lead, 0xF0, 0xF4)) {
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    return Within(byte(1), low, high) && trailing(2, 4) ? 4 : 0;
  }
  return 0;
}

/// Whether the bytes that are not UTF-8 would be the start of a character if the line went on: the file or the line
/// was cut inside one.
bool IsCutCharacter(std::string_view rest) {
  const auto lead = static_cast<unsigned char>(rest[0]);
  const size_t length = Within(lead, 0xC2, 0xDF) ? 2 : Within(lead, 0xE0, 0xEF) ? 3 : Within(lead, 0xF0, 0xF4) ? 4 : 0;
  if (length == 0 || rest.size() >= length) return false;
  return std::all_of(rest.begin() + 1, rest.end(), [](char byte) { return Within(byte, 0x80, 0xBF); });
}

/// Whether the line reads whole as Shift-JIS (single bytes, half-width katakana, and at least one pair of a lead and a
/// trail byte) and has no more of its bytes in UTF-8 characters past ASCII than outside them, two at least. Some pairs
/// of Shift-JIS happen to be UTF-8, much UTF-8 Japanese would read as Shift-JIS, and so would a single stray byte.
bool IsShiftJis(std::string_view line) {
  size_t inUtf8 = 0, outside = 0;
  for (size_t at = 0; at < line.size();) {
    const size_t length = CharacterLength(line.substr(at));
    if (length == 0) {
      ++outside;
      ++at;
    } else {
      if (length > 1) inUtf8 += length;
      at += length;
    }
  }
  bool pairs = false;
  for (size_t at = 0; at < line.size(); ++at) {
    const auto byte = static_cast<unsigned char>(line[at]);
    if (byte < 0x80 || Within(byte, 0xA1, 0xDF)) continue;
    if (!Within(byte, 0x81, 0x9F) && !Within(byte, 0xE0, 0xFC)) return false;
    if (++at == line.size()) return false;
    const auto trail = static_cast<unsigned char>(line[at]);
    if (!Within(trail, 0x40, 0x7E) && !Within(trail, 0x80, 0xFC)) return false;
    pairs = true;
  }
  return pairs && outside >= 2 && inUtf8 <= outside;
}

/// UTF-16 begins with its own byte-order mark, or else has a zero byte beside each ASCII character.
bool LooksLikeUtf16(std::string_view line, std::string_view table) {
  return table.starts_with("\xFF\xFE") || table.starts_with("\xFE\xFF") ||
         4 * std::ranges::count(line, '\0') >= std::ssize(line);
}

}  // namespace

namespace TextBytes {

std::string_view SkipByteOrderMark(std::string_view table) {
  return table.starts_with(kByteOrderMark) ? table.substr(kByteOrderMark.size()) : table;
}

std::optional<std::string> LineFault(std::string_view line, std::string_view table) {
  int column = 1;
  for (size_t at = 0; at < line.size(); ++column) {
    const size_t length = CharacterLength(line.substr(at));
    if (length == 0) {
      const std::string_view rest = line.substr(at);
      if (LooksLikeUtf16(line, table)) return "is not UTF-8 (it looks like UTF-16)";
      if (IsCutCharacter(Trim(rest)))
        return fmt::format("is not UTF-8 (a character is cut short at column {})", column);
      if (IsShiftJis(line)) return "is not UTF-8 (it looks like Shift-JIS)";
      return fmt::format("is not UTF-8 (byte 0x{:02X} at column {})", static_cast<unsigned char>(rest[0]), column);
    }
    if (line.substr(at, length) == kByteOrderMark) {
      return fmt::format("has a byte-order mark at column {}, which only the very start of the file may have", column);
    }
    at += length;
  }
  return std::nullopt;
}

}  // namespace TextBytes

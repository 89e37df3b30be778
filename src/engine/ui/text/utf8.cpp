/*
 * Converts text between UTF-8 and UTF-32, decoding through a HarfBuzz buffer and encoding by hand.
 */
#include "engine/ui/text/utf8.h"

#include <hb.h>

#include <memory>
#include <span>

namespace Utf8 {

std::u32string Decode(std::string_view text) {
  // One buffer serves all calls, so two threads must not decode at once.
  static const std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)> buffer(hb_buffer_create(), hb_buffer_destroy);
  hb_buffer_clear_contents(buffer.get());
  hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  unsigned count = 0;
  const hb_glyph_info_t* characters = hb_buffer_get_glyph_infos(buffer.get(), &count);
  std::u32string decoded;
  for (const hb_glyph_info_t& character : std::span(characters, count))
    decoded += static_cast<char32_t>(character.codepoint);
  return decoded;
}

std::string Encode(std::u32string_view text) {
  static constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string encoded;
  for (char32_t character : text) {
    // Counts the bytes after the lead. U+3042 passes two of the tests, so it becomes 0xE3, then
    // 0x81 and 0x82 with six bits each.
    int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    encoded += static_cast<char>(kLeads[trailing] | character >> 6 * trailing);
    while (trailing-- > 0) encoded += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
  }
  return encoded;
}

}  // namespace Utf8

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/store.h"

/// The parts of the published SQLite file format that a reader of the store's pages needs: varints, page headers and
/// records. Every read is bounded by the bytes it is given.
namespace SaveFormat {

inline constexpr std::string_view kMagic{"SQLite format 3\0", 16};
inline constexpr std::size_t kFileHeaderSize = 100, kPageSizeAt = 16, kFreelistAt = 32;
inline constexpr std::size_t kSmallestPage = 512, kLargestPage = 65536;
inline constexpr unsigned kIndexInterior = 0x02, kIndexLeaf = 0x0a, kTableLeaf = 0x0d;

/// Reads from a stretch of bytes; each read gives nothing once it would pass the end.
class Cursor {
 public:
  Cursor(std::string_view bytes, std::size_t at) : at(at), bytes(bytes) {}

  std::optional<std::uint64_t> Varint() {
    std::uint64_t value = 0;
    for (int i = 0; i < 9; ++i) {
      if (at >= bytes.size()) return {};
      const auto part = static_cast<unsigned char>(bytes[at++]);
      if (i == 8) return value << 8 | part;
      value = value << 7 | (part & 0x7f);
      if ((part & 0x80) == 0) return value;
    }
    return value;
  }

  std::optional<std::uint64_t> Number(std::size_t size) {
    const auto taken = Take(size);
    if (!taken) return {};
    std::uint64_t value = 0;
    for (const char byte : *taken) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
  }

  std::optional<std::string_view> Take(std::uint64_t size) {
    if (at > bytes.size() || size > bytes.size() - at) return {};
    const std::string_view taken = bytes.substr(at, size);
    at += size;
    return taken;
  }

  std::size_t at;

 private:
  std::string_view bytes;
};

/// The header of a page of a tree, as its first bytes give it.
struct PageHeader {
  std::uint64_t type = 0, cellCount = 0, contentStart = 0, rightChild = 0;
  std::size_t pointers = 0;  ///< Where the cells' two-byte offsets begin.

  bool Interior() const { return type == kIndexInterior; }
  /// The offset at which the cell of that number lies, if the page holds it.
  std::optional<std::uint64_t> Cell(std::string_view page, std::size_t cell) const {
    return Cursor(page, pointers + 2 * cell).Number(2);
  }
};

std::optional<PageHeader> HeaderOf(std::string_view page, std::size_t at);

/// How much of a payload of that size a page of an index keeps itself; the rest goes on in overflow pages.
std::uint64_t LocalSize(std::uint64_t payloadSize, std::size_t pageSize);

/// The bytes that a column of that serial type takes, or nothing for the types that are reserved.
std::optional<std::uint64_t> ContentSize(std::uint64_t serialType);
bool IsText(std::uint64_t serialType);

/// A value as the store writes it: a 32-bit int, which SQLite keeps in at most four bytes, a float held as the double
/// that it widens to exactly, or a text. Anything else (a null, a blob, a wider int, a double that no float gives) is
/// not one that the store wrote.
std::optional<Store::Value> ValueOf(std::uint64_t serialType, std::string_view content);

struct Record {
  std::string key;
  Store::Value value;
};

/// The row that a whole record of the store's table holds: a header of exactly two serial types, a text key and a
/// value, whose sizes add up to the payload's.
std::optional<Record> RecordOf(std::string_view payload);

}  // namespace SaveFormat

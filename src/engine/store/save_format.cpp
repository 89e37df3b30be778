/*
 * Decodes SQLite page headers and records from raw bytes that may be damaged: a header cut short
 * or a record whose sizes do not add up yields nothing. RecordOf reads the serial types, sizes
 * them with ContentSize and passes the value's bytes to ValueOf. HeaderOf and LocalSize serve the
 * step before, locating cells and their local part.
 */
#include "engine/store/save_format.h"

#include <bit>
#include <cmath>
#include <iterator>

namespace SaveFormat {

std::optional<std::uint64_t> ContentSize(std::uint64_t serialType) {
  constexpr std::uint64_t kSizes[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
  if (serialType < std::size(kSizes)) return kSizes[serialType];
  if (serialType < 12) return {};
  // Halving drops the odd bit that marks a text, so types 18 and 19 both give 3 bytes.
  return (serialType - 12) / 2;
}

bool IsText(std::uint64_t serialType) { return serialType >= 13 && serialType % 2 == 1; }

// `content` must be as long as ContentSize says, as RecordOf ensures; with a shorter double,
// value() would throw.
std::optional<Store::Value> ValueOf(std::uint64_t serialType, std::string_view content) {
  if (IsText(serialType)) return std::string(content);
  if (serialType == 8 || serialType == 9) return static_cast<int>(serialType - 8);
  if (serialType >= 1 && serialType <= 4) {
    std::uint64_t bits = Cursor(content, 0).Number(content.size()).value();
    const unsigned width = 8 * content.size();
    // The single byte 0xFE reads as 254; its top bit is set, so filling the bits above makes it
    // -2.
    if (width < 64 && (bits >> (width - 1)) != 0) bits |= ~std::uint64_t(0) << width;  // Sign extension.
    return static_cast<int>(static_cast<std::int64_t>(bits));
  }
  if (serialType == 7) {
    const double wide = std::bit_cast<double>(Cursor(content, 0).Number(8).value());
    const auto narrow = static_cast<float>(wide);
    if (!std::isfinite(wide) || static_cast<double>(narrow) != wide) return {};
    return narrow;
  }
  return {};
}

std::optional<Record> RecordOf(std::string_view payload) {
  Cursor cursor(payload, 0);
  const auto headerSize = cursor.Varint(), keyType = cursor.Varint(), valueType = cursor.Varint();
  if (!headerSize || !keyType || !valueType || cursor.at != *headerSize || !IsText(*keyType)) return {};
  const auto valueSize = ContentSize(*valueType);
  const std::uint64_t keySize = (*keyType - 13) / 2;
  // Each size is bounded first, since a huge serial type could otherwise wrap the sum round to a
  // match.
  if (!valueSize || keySize > payload.size() || *valueSize > payload.size() ||
      *headerSize + keySize + *valueSize != payload.size()) {
    return {};
  }
  auto value = ValueOf(*valueType, payload.substr(*headerSize + keySize));
  if (!value) return {};
  return Record{std::string(payload.substr(*headerSize, keySize)), std::move(*value)};
}

std::optional<PageHeader> HeaderOf(std::string_view page, std::size_t at) {
  Cursor cursor(page, at);
  PageHeader header;
  const auto type = cursor.Number(1);
  cursor.Take(2);  // The first free block, which nothing here needs.
  const auto cellCount = cursor.Number(2), contentStart = cursor.Number(2);
  cursor.Take(1);  // The count of fragmented free bytes.
  if (!type || !cellCount || !contentStart) return {};
  header.type = *type;
  header.cellCount = *cellCount;
  // Two bytes cannot hold 65536, so 0 stands for it.
  header.contentStart = *contentStart == 0 ? kLargestPage : *contentStart;
  if (header.Interior()) {
    const auto rightChild = cursor.Number(4);
    if (!rightChild) return {};
    header.rightChild = *rightChild;
  }
  header.pointers = cursor.at;
  return header;
}

std::uint64_t LocalSize(std::uint64_t payloadSize, std::size_t pageSize) {
  const std::uint64_t most = (pageSize - 12) * 64 / 255 - 23, least = (pageSize - 12) * 32 / 255 - 23;
  if (payloadSize <= most) return payloadSize;
  // Chosen so that the overflow fills whole pages where it can: with 4096-byte pages, 5000 bytes
  // keep 489 + 4511 % 4092 = 908 here, but 2000 would keep 2000, above the 1002 allowed, and so
  // keep 489.
  const std::uint64_t local = least + (payloadSize - least) % (pageSize - 4);
  return local <= most ? local : least;
}

}  // namespace SaveFormat

#include "engine/store/save_digest.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace SaveDigest {
namespace {

/// Three bytes a row keep the two copies of a finished save's digests to one overflow page each.
constexpr std::size_t kSize = 3;

/// Mixes the bytes into the hash eight at a time.
std::uint64_t Mix(std::uint64_t hash, std::string_view bytes) {
  constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15ULL;
  for (std::size_t at = 0; at < bytes.size(); at += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + at, std::min<std::size_t>(8, bytes.size() - at));
    hash = (hash ^ word) * kOdd;
    hash ^= hash >> 29;
  }
  return (hash ^ bytes.size()) * kOdd;
}

/// A hash of the key, the kind and the value, cut to 24 bits: a start misses a row that damage has changed once in 16
/// million times, and a salvage keeps it, as one that some digest lists by chance, once in 16 million times the count
/// of rows.
std::uint32_t DigestOfRow(std::string_view key, const Store::Value& value) {
  std::uint64_t hash = Mix(value.index(), key);
  std::visit(
      [&hash]<class T>(const T& held) {
        if constexpr (std::same_as<T, std::string>) {
          hash = Mix(hash, held);
        } else {
          hash = Mix(hash, std::string_view(reinterpret_cast<const char*>(&held), sizeof held));
        }
      },
      value);
  hash ^= hash >> 32;
  return static_cast<std::uint32_t>(hash) & 0xffffff;
}

/// The digests that a row of them lists, in order, or nothing for one that `Of` could not have written.
std::optional<std::vector<std::uint32_t>> Listed(const Store::Value& row) {
  const std::string* text = std::get_if<std::string>(&row);
  if (!text || text->size() % kSize != 0) return {};
  std::vector<std::uint32_t> listed;
  for (std::size_t at = 0; at < text->size(); at += kSize) {
    std::uint32_t digest = 0;
    for (std::size_t byte = 0; byte < kSize; ++byte)
      digest = digest << 8 | static_cast<unsigned char>((*text)[at + byte]);
    listed.push_back(digest);
  }
  std::ranges::sort(listed);
  return listed;
}

/// Takes the rows of digests out of the values and gives them.
std::vector<Store::Value> Take(Store::Values& values) {
  std::vector<Store::Value> copies;
  for (const std::string_view key : kKeys) {
    if (auto found = values.find(key); found != values.end()) {
      copies.push_back(std::move(found->second));
      values.erase(found);
    }
  }
  return copies;
}

}  // namespace

std::string Of(const Store::Values& values) {
  // In the rows' own order, so that a start that finds them whole needs only to compare.
  std::string bytes;
  bytes.reserve(kSize * values.size());
  for (const auto& [key, value] : values) {
    const std::uint32_t digest = DigestOfRow(key, value);
    for (int shift = 8 * (kSize - 1); shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(digest >> shift));
  }
  return bytes;
}

bool Matches(Store::Values& values, bool kept) {
  const std::vector<Store::Value> copies = Take(values);
  if (copies.empty()) return !kept;
  const Store::Value expected = Of(values);
  return copies.size() == std::size(kKeys) &&
         std::ranges::all_of(copies, [&](const auto& row) { return row == expected; });
}

void KeepListed(Store::Values& values) {
  std::vector<std::vector<std::uint32_t>> lists;
  for (const Store::Value& row : Take(values)) {
    if (auto listed = Listed(row)) lists.push_back(std::move(*listed));
  }
  if (lists.empty()) return;
  // A digest that damage has changed matches no row but by chance, so two copies can only add rows that were whole.
  std::erase_if(values, [&](const auto& row) {
    const std::uint32_t digest = DigestOfRow(row.first, row.second);
    return std::ranges::none_of(lists, [&](const auto& listed) { return std::ranges::binary_search(listed, digest); });
  });
}

}  // namespace SaveDigest

#include "engine/store/save_digest.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace SaveDigest {
namespace {

constexpr std::size_t kSize = 4;

/// FNV-1a over the key, the kind and the value, cut to 32 bits: a row that damage has changed is listed by chance once
/// in four billion times the count of rows.
std::uint32_t DigestOfRow(std::string_view key, const Store::Value& value) {
  std::uint64_t hash = 14695981039346656037ULL;
  const auto add = [&hash](std::string_view bytes) {
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
  };
  add(key);
  add(std::string_view("\0", 1));
  add(std::string(1, static_cast<char>('0' + value.index())));
  std::visit(
      [&add]<class T>(const T& held) {
        if constexpr (std::same_as<T, std::string>) {
          add(held);
        } else {
          add(std::string_view(reinterpret_cast<const char*>(&held), sizeof held));
        }
      },
      value);
  return static_cast<std::uint32_t>(hash ^ hash >> 32);
}

std::vector<std::uint32_t> Sorted(const Store::Values& values) {
  std::vector<std::uint32_t> digests;
  digests.reserve(values.size());
  for (const auto& [key, value] : values) digests.push_back(DigestOfRow(key, value));
  std::ranges::sort(digests);
  return digests;
}

/// Takes the rows out of the values, and gives the digests that each lists, in order, or nothing for one that `Of`
/// could not have written.
std::vector<std::optional<std::vector<std::uint32_t>>> TakeListed(Store::Values& values) {
  std::vector<std::optional<std::vector<std::uint32_t>>> copies;
  for (const std::string_view key : kKeys) {
    const auto found = values.find(key);
    if (found == values.end()) continue;
    const std::string* text = std::get_if<std::string>(&found->second);
    std::optional<std::vector<std::uint32_t>>& listed = copies.emplace_back();
    if (text && text->size() % kSize == 0) {
      listed.emplace();
      for (std::size_t at = 0; at < text->size(); at += kSize) {
        std::uint32_t digest = 0;
        for (std::size_t byte = 0; byte < kSize; ++byte) {
          digest = digest << 8 | static_cast<unsigned char>((*text)[at + byte]);
        }
        listed->push_back(digest);
      }
      // A copy that damage has changed still lists every other row rightly.
      if (!std::ranges::is_sorted(*listed)) std::ranges::sort(*listed);
    }
    values.erase(found);
  }
  return copies;
}

}  // namespace

std::string Of(const Store::Values& values) {
  std::string bytes;
  for (const std::uint32_t digest : Sorted(values)) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>(digest >> shift));
  }
  return bytes;
}

bool Matches(Store::Values& values, bool kept) {
  const auto copies = TakeListed(values);
  if (copies.empty()) return !kept;
  const std::vector<std::uint32_t> digests = Sorted(values);
  return copies.size() == std::size(kKeys) &&
         std::ranges::all_of(copies, [&](const auto& listed) { return listed && *listed == digests; });
}

void KeepListed(Store::Values& values) {
  const auto copies = TakeListed(values);
  if (std::ranges::none_of(copies, [](const auto& listed) { return listed.has_value(); })) return;
  // A digest that damage has changed matches no row but by chance, so two copies can only add rows that were whole.
  std::erase_if(values, [&](const auto& row) {
    const std::uint32_t digest = DigestOfRow(row.first, row.second);
    return std::ranges::none_of(
        copies, [&](const auto& listed) { return listed && std::ranges::binary_search(*listed, digest); });
  });
}

}  // namespace SaveDigest

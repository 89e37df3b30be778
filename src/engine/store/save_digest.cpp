#include "engine/store/save_digest.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <tuple>

namespace SaveDigest {
namespace {

/// Four bytes a row: a start misses a row that damage has changed once in 4 billion times, and a salvage that tries
/// the pages of a long value in other orders keeps a wrong one as seldom.
constexpr std::size_t kSize = 4;
/// An older version kept three bytes a row, the low ones of the same digest.
constexpr std::size_t kOlderSize = 3;
constexpr std::uint32_t kOlderMask = 0xffffff;
/// The most digests that one row of a copy holds, so that a damaged byte costs the check of few rows, and a damaged
/// page of one copy seldom the same rows' check as one of the other.
constexpr std::size_t kMostInRow = 64;
/// A row of a copy: its format, how many shares the digests' range is cut into and which of them it holds, the tag of
/// the whole listing, and its count of digests; then the digests, rising; then the checksum of its key and all of that.
constexpr unsigned char kFormat = 1;
constexpr std::size_t kHeadSize = 11, kSumSize = 4, kKeySize = kCopies[0].size() + 4;
constexpr std::uint64_t kRange = std::uint64_t(1) << (8 * kSize);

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

std::uint32_t Hash32(std::string_view first, std::string_view second) {
  const std::uint64_t hash = Mix(Mix(0, first), second);
  return static_cast<std::uint32_t>(hash ^ hash >> 32);
}

/// A hash of the key, the kind and the value: a salvage keeps a changed row, as one that some digest lists by chance,
/// once in 4 billion times the count of rows.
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
  return static_cast<std::uint32_t>(hash ^ hash >> 32);
}

void PutNumber(std::string& bytes, std::uint64_t value, std::size_t size) {
  for (std::size_t byte = size; byte-- > 0;) bytes.push_back(static_cast<char>(value >> (8 * byte)));
}

std::uint64_t NumberAt(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  for (std::size_t byte = 0; byte < size; ++byte) value = value << 8 | static_cast<unsigned char>(bytes[at + byte]);
  return value;
}

/// The digests of the rows, rising, and the tag of their listing in the rows' order, which tells one state of the rows
/// from another.
struct Digests {
  std::vector<std::uint32_t> rising;
  std::uint32_t tag = 0;
};

Digests DigestsOf(const Store::Values& values) {
  Digests digests;
  std::string listing;
  listing.reserve(kSize * values.size());
  for (const auto& [key, value] : values) {
    if (IsOwn(key)) continue;
    const std::uint32_t digest = DigestOfRow(key, value);
    PutNumber(listing, digest, kSize);
    digests.rising.push_back(digest);
  }
  std::ranges::sort(digests.rising);
  digests.tag = Hash32("tag", listing);
  return digests;
}

/// The digests as an older version kept them, rising.
std::vector<std::uint32_t> Older(const std::vector<std::uint32_t>& rising) {
  std::vector<std::uint32_t> older;
  for (const std::uint32_t digest : rising) older.push_back(digest & kOlderMask);
  std::ranges::sort(older);
  return older;
}

std::size_t ShareOf(std::uint32_t digest, std::size_t shares) { return std::uint64_t(digest) * shares / kRange; }

/// How many digests a row of a copy holds at most in a file of that page size, so that its record stays on its page:
/// what an index page keeps of a payload itself, less the record's header, the key, and the row's own bytes.
std::size_t MostInRow(std::size_t pageSize) {
  const std::size_t local = (pageSize - 12) * 64 / 255 - 23, recordHeader = 5;
  return std::clamp<std::size_t>((local - recordHeader - kKeySize - kHeadSize - kSumSize) / kSize, 1, kMostInRow);
}

std::string KeyOf(std::size_t copy, std::size_t share) { return fmt::format("{}{:04x}", kCopies[copy], share); }

/// One row of a copy, once it has passed its own check.
struct Share {
  std::size_t copy = 0, shares = 1, index = 0;
  std::optional<std::uint32_t> tag;   ///< None in an older version's copy, which was all one share.
  std::vector<std::uint32_t> listed;  ///< Rising.

  bool operator==(const Share&) const = default;
};

std::optional<std::vector<std::uint32_t>> DigestsIn(std::string_view bytes, std::size_t size = kSize) {
  if (bytes.size() % size != 0) return {};
  std::vector<std::uint32_t> listed;
  for (std::size_t at = 0; at < bytes.size(); at += size) listed.push_back(NumberAt(bytes, at, size));
  return listed;
}

/// An older version's copy, which has no check: all that tells a damaged one is more than one zeroed digest, as a
/// zeroed overflow page leaves it, which a whole copy of a finished save's holds once in 300 million times.
std::optional<Share> OlderShare(std::size_t copy, std::string_view bytes) {
  auto listed = DigestsIn(bytes, kOlderSize);
  if (!listed || std::ranges::count(*listed, 0U) > 1) return {};
  std::ranges::sort(*listed);
  return Share{copy, 1, 0, std::nullopt, std::move(*listed)};
}

/// The row of a copy under that key, where it passes its own check.
std::optional<Share> ShareIn(std::string_view key, const Store::Value& value) {
  const std::string* text = std::get_if<std::string>(&value);
  if (!text) return {};
  for (std::size_t copy = 0; copy < std::size(kOlderKeys); ++copy) {
    if (key == kOlderKeys[copy]) return OlderShare(copy, *text);
  }
  const std::string_view bytes = *text;
  const auto copy = std::ranges::find_if(kCopies, [&](std::string_view start) { return key.starts_with(start); });
  if (copy == std::end(kCopies) || key.size() != kKeySize || bytes.size() < kHeadSize + kSumSize ||
      static_cast<unsigned char>(bytes[0]) != kFormat ||
      NumberAt(bytes, bytes.size() - kSumSize, kSumSize) != Hash32(key, bytes.substr(0, bytes.size() - kSumSize))) {
    return {};
  }
  Share share{static_cast<std::size_t>(copy - std::begin(kCopies)),
              NumberAt(bytes, 1, 2),
              NumberAt(bytes, 3, 2),
              static_cast<std::uint32_t>(NumberAt(bytes, 5, 4)),
              {}};
  const std::size_t count = NumberAt(bytes, 9, 2);
  auto listed = DigestsIn(bytes.substr(kHeadSize, bytes.size() - kHeadSize - kSumSize));
  if (!listed || listed->size() != count || share.index >= share.shares || key != KeyOf(share.copy, share.index) ||
      !std::ranges::is_sorted(*listed) || !std::ranges::all_of(*listed, [&](std::uint32_t digest) {
        return ShareOf(digest, share.shares) == share.index;
      })) {
    return {};
  }
  share.listed = std::move(*listed);
  return share;
}

/// A row of a copy that failed its own check, as far as it still shows which digests it held: where more than half of
/// them are those of rows that were found, and all of those in its own share, it was damaged in a few bytes, and says
/// still of the rest of its share's rows which ones it did not list. A zeroed or randomised row lists none.
std::optional<Share> DamagedShare(std::string_view key, const Store::Value& value,
                                  const std::vector<std::uint32_t>& rising) {
  const std::string* text = std::get_if<std::string>(&value);
  const auto copy = std::ranges::find_if(kCopies, [&](std::string_view start) { return key.starts_with(start); });
  if (!text || copy == std::end(kCopies) || text->size() < kHeadSize + kSumSize) return {};
  const std::string_view bytes = *text;
  Share share{
      static_cast<std::size_t>(copy - std::begin(kCopies)), NumberAt(bytes, 1, 2), NumberAt(bytes, 3, 2), {}, {}};
  auto listed = DigestsIn(bytes.substr(kHeadSize, bytes.size() - kHeadSize - kSumSize));
  if (!listed || share.shares == 0 || share.index >= share.shares || key != KeyOf(share.copy, share.index)) return {};
  std::size_t matched = 0;
  for (const std::uint32_t digest : *listed) {
    if (!std::ranges::binary_search(rising, digest)) continue;
    if (ShareOf(digest, share.shares) != share.index) return {};
    ++matched;
  }
  if (2 * matched <= listed->size()) return {};
  std::ranges::sort(*listed);
  share.listed = std::move(*listed);
  return share;
}

/// A row of a copy that failed its own check, mended where a byte or two changed inside its digests: a digest that
/// matches none of the rows found is put back as that of a row of its share that it does not list, and the row passes
/// its check again. It does not where that row was itself changed, so a whole row is told from a changed one.
std::optional<Share> MendedShare(std::string_view key, const Store::Value& value,
                                 const std::vector<std::uint32_t>& rising) {
  constexpr std::size_t kMostTried = 8, kMostForTwo = 4;
  const std::string* text = std::get_if<std::string>(&value);
  if (!text || text->size() < kHeadSize + kSumSize || (text->size() - kHeadSize - kSumSize) % kSize != 0) return {};
  const std::size_t shares = NumberAt(*text, 1, 2), index = NumberAt(*text, 3, 2);
  if (shares == 0 || index >= shares) return {};
  std::vector<std::size_t> unmatched;
  std::vector<std::uint32_t> unlisted;
  const auto first =
      std::ranges::lower_bound(rising, static_cast<std::uint32_t>((index * kRange + shares - 1) / shares));
  for (auto digest = first; digest != rising.end() && ShareOf(*digest, shares) == index; ++digest) {
    unlisted.push_back(*digest);
  }
  for (std::size_t at = kHeadSize; at + kSumSize < text->size(); at += kSize) {
    if (std::erase(unlisted, static_cast<std::uint32_t>(NumberAt(*text, at, kSize))) == 0) unmatched.push_back(at);
  }
  if (unmatched.empty() || unlisted.empty() || unlisted.size() > kMostTried) return {};
  const auto tryWith = [&](std::initializer_list<std::pair<std::size_t, std::uint32_t>> digests) {
    std::string mended = *text;
    for (const auto& [at, digest] : digests) {
      std::string bytes;
      PutNumber(bytes, digest, kSize);
      mended.replace(at, kSize, bytes);
    }
    return ShareIn(key, mended);
  };
  for (const std::size_t at : unmatched) {
    for (const std::uint32_t digest : unlisted) {
      if (auto share = tryWith({{at, digest}})) return share;
    }
  }
  if (unmatched.size() > kMostForTwo) return {};
  for (std::size_t one = 0; one < unmatched.size(); ++one) {
    for (std::size_t two = one + 1; two < unmatched.size(); ++two) {
      for (const std::uint32_t first : unlisted) {
        for (const std::uint32_t second : unlisted) {
          if (first == second) continue;
          if (auto share = tryWith({{unmatched[one], first}, {unmatched[two], second}})) return share;
        }
      }
    }
  }
  return {};
}

/// The digests of the rows, rising, cut into that many shares.
std::vector<std::vector<std::uint32_t>> Cut(const std::vector<std::uint32_t>& rising, std::size_t shares) {
  std::vector<std::vector<std::uint32_t>> cut(shares);
  for (const std::uint32_t digest : rising) cut[ShareOf(digest, shares)].push_back(digest);
  return cut;
}

/// Whether the shares of one copy that passed their checks make a whole copy: each share once, all cut alike and of
/// one listing.
bool WholeCopy(const std::vector<const Share*>& shares) {
  if (shares.empty()) return false;
  std::set<std::size_t> indices;
  for (const Share* share : shares) {
    if (share->shares != shares[0]->shares || share->tag != shares[0]->tag) return false;
    indices.insert(share->index);
  }
  return indices.size() == shares.size() && indices.size() == shares[0]->shares;
}

/// What the shares of the copies that passed their own checks say of rows that a salvage found.
class Judge {
 public:
  explicit Judge(const std::vector<std::pair<std::string, Store::Value>>& found) {
    std::vector<std::uint32_t> rising;
    for (const auto& [key, value] : found) {
      if (!IsOwn(key)) rising.push_back(DigestOfRow(key, value));
    }
    std::ranges::sort(rising);
    std::vector<const std::pair<std::string, Store::Value>*> failed;
    for (const auto& row : found) {
      if (!IsOwn(row.first)) continue;
      // A page found twice, as when it was written at another page's place too, gives its shares twice.
      auto share = ShareIn(row.first, row.second);
      if (!share) share = MendedShare(row.first, row.second, rising);
      if (!share) failed.push_back(&row);
      if (share && std::ranges::find(shares, *share) == shares.end()) shares.push_back(std::move(*share));
    }
    // The digests that the shares of each cut list together: a damaged digest matches no row but by chance, so two
    // copies, or a stale share beside a live one, can only add rows that were whole.
    for (const Share& share : shares) {
      auto& together = share.tag ? listed[{share.shares, share.index}] : olderListed;
      together.insert(together.end(), share.listed.begin(), share.listed.end());
      std::ranges::sort(together);
      if (share.tag) cuts.insert(share.shares);
    }
    for (const auto* row : failed) {
      if (const auto share = DamagedShare(row->first, row->second, rising)) {
        auto& together = damagedListed[{share->shares, share->index}];
        together.insert(together.end(), share->listed.begin(), share->listed.end());
        std::ranges::sort(together);
        damagedCuts.insert(share->shares);
      }
    }
  }

  struct Judgement {
    bool judged = false, listed = false;
  };

  Judgement operator()(std::string_view key, const Store::Value& value) const {
    Judgement judgement;
    const std::uint32_t digest = DigestOfRow(key, value);
    for (const std::size_t cut : cuts) {
      const auto share = listed.find({cut, ShareOf(digest, cut)});
      if (share == listed.end()) continue;
      judgement.judged = true;
      judgement.listed = judgement.listed || std::ranges::binary_search(share->second, digest);
    }
    if (!olderListed.empty()) {
      judgement.judged = true;
      judgement.listed = judgement.listed || std::ranges::binary_search(olderListed, digest & kOlderMask);
    }
    // Where no share that passed its check judges the row, those that were damaged in a few bytes do.
    if (judgement.judged) return judgement;
    for (const std::size_t cut : damagedCuts) {
      const auto share = damagedListed.find({cut, ShareOf(digest, cut)});
      if (share == damagedListed.end()) continue;
      judgement.judged = true;
      judgement.listed = judgement.listed || std::ranges::binary_search(share->second, digest);
    }
    return judgement;
  }

  /// Whether every digest that a share lists is that of one of these rows.
  bool AllFoundIn(const Store::Values& values) const {
    const std::vector<std::uint32_t> rising = DigestsOf(values).rising, older = Older(rising);
    return std::ranges::all_of(
        shares, [&](const Share& share) { return std::ranges::includes(share.tag ? rising : older, share.listed); });
  }

  /// Whether some copy passed its checks whole and lists just these rows.
  bool ListsJust(const Store::Values& values) const {
    std::map<std::tuple<std::size_t, std::optional<std::uint32_t>, std::size_t>, std::vector<const Share*>> copies;
    for (const Share& share : shares) copies[{share.copy, share.tag, share.shares}].push_back(&share);
    const Digests digests = DigestsOf(values);
    const std::vector<std::uint32_t> older = Older(digests.rising);
    return std::ranges::any_of(copies, [&](const auto& copy) {
      const Share& first = *copy.second[0];
      if (!WholeCopy(copy.second) || (first.tag && first.tag != digests.tag)) return false;
      std::vector<std::uint32_t> all;
      for (const Share* share : copy.second) all.insert(all.end(), share->listed.begin(), share->listed.end());
      std::ranges::sort(all);
      return all == (first.tag ? digests.rising : older);
    });
  }

 private:
  std::vector<Share> shares;
  std::map<std::pair<std::size_t, std::size_t>, std::vector<std::uint32_t>> listed;
  std::set<std::size_t> cuts, damagedCuts;
  std::vector<std::uint32_t> olderListed;
  std::map<std::pair<std::size_t, std::size_t>, std::vector<std::uint32_t>> damagedListed;
};

}  // namespace

bool IsOwn(std::string_view key) {
  return std::ranges::any_of(kCopies, [&](std::string_view start) { return key.starts_with(start); }) ||
         std::ranges::find(kOlderKeys, key) != std::end(kOlderKeys);
}

Store::Values Of(const Store::Values& values, std::size_t pageSize) {
  const Digests digests = DigestsOf(values);
  const std::vector<std::uint32_t>& rising = digests.rising;
  const std::size_t most = MostInRow(pageSize);
  std::size_t shares = std::max<std::size_t>(1, (rising.size() + most - 1) / most);
  std::vector<std::vector<std::uint32_t>> cut = Cut(rising, shares);
  // More shares till none holds too many, in steps that take few tries even for very many rows; as many as a key can
  // number at most.
  constexpr std::size_t kMostShares = 0xffff;
  while (shares < kMostShares && std::ranges::any_of(cut, [&](const auto& share) { return share.size() > most; })) {
    shares = std::min(kMostShares, shares + std::max<std::size_t>(1, shares / 16));
    cut = Cut(rising, shares);
  }

  Store::Values rows;
  for (std::size_t copy = 0; copy < std::size(kCopies); ++copy) {
    for (std::size_t index = 0; index < shares; ++index) {
      const std::string key = KeyOf(copy, index);
      std::string bytes(1, static_cast<char>(kFormat));
      PutNumber(bytes, shares, 2);
      PutNumber(bytes, index, 2);
      PutNumber(bytes, digests.tag, 4);
      PutNumber(bytes, cut[index].size(), 2);
      for (const std::uint32_t digest : cut[index]) PutNumber(bytes, digest, kSize);
      PutNumber(bytes, Hash32(key, bytes), kSumSize);
      rows.emplace(key, std::move(bytes));
    }
  }
  return rows;
}

Verdict Check(Store::Values& values, bool kept) {
  const Digests digests = DigestsOf(values);
  const std::vector<std::uint32_t>& rising = digests.rising;
  std::vector<Share> shares;
  std::vector<std::pair<std::string, Store::Value>> failed;
  bool own = false, lost = false;
  for (auto row = values.begin(); row != values.end();) {
    if (!IsOwn(row->first)) {
      ++row;
      continue;
    }
    own = true;
    auto share = ShareIn(row->first, row->second);
    if (!share) {
      // A share that can be mended still wants writing.
      lost = true;
      share = MendedShare(row->first, row->second, rising);
    }
    if (share) {
      shares.push_back(std::move(*share));
    } else {
      failed.emplace_back(row->first, std::move(row->second));
    }
    row = values.erase(row);
  }
  if (!own) return kept ? Verdict::Damaged : Verdict::Whole;

  std::map<std::size_t, std::vector<std::vector<std::uint32_t>>> cuts;
  const auto cutOf = [&](std::size_t count) -> const std::vector<std::vector<std::uint32_t>>& {
    auto& cut = cuts[count];
    if (cut.empty()) cut = Cut(rising, count);
    return cut;
  };
  std::vector<const Share*> copies[std::size(kCopies)];
  for (const Share& share : shares) {
    const bool agrees = share.tag ? share.listed == cutOf(share.shares)[share.index] && share.tag == digests.tag
                                  : share.listed == Older(rising);
    if (!agrees) return Verdict::Damaged;
    copies[share.copy].push_back(&share);
  }
  // A share damaged in a few bytes still tells of a row that it does not list, which may have been changed in place.
  for (const auto& [key, value] : failed) {
    const std::optional<Share> share = DamagedShare(key, value, rising);
    if (share && !std::ranges::includes(share->listed, cutOf(share->shares)[share->index])) return Verdict::Damaged;
  }
  // An older version's copies want writing in this version's form, which checks itself.
  const bool older = std::ranges::any_of(shares, [](const Share& share) { return !share.tag; });
  lost = lost || older || !std::ranges::all_of(copies, WholeCopy);
  return lost ? Verdict::WantsWriting : Verdict::Whole;
}

std::function<bool(std::string_view key, const Store::Value& value)> ListedBy(
    const std::vector<std::pair<std::string, Store::Value>>& found) {
  return [judge = std::make_shared<const Judge>(found)](std::string_view key, const Store::Value& value) {
    return (*judge)(key, value).listed;
  };
}

Kept KeepListed(const SavePages::Reading& reading) {
  const Store::Values& tree = reading.values;
  const auto& found = reading.found;
  const Judge judge(found);
  std::map<std::string_view, std::vector<const Store::Value*>> listedRows;
  for (const auto& [key, value] : found) {
    if (IsOwn(key) || !judge(key, value).listed) continue;
    auto& values = listedRows[key];
    if (std::ranges::none_of(values, [&](const Store::Value* other) { return *other == value; })) {
      values.push_back(&value);
    }
  }
  Kept kept;
  for (const auto& [key, values] : listedRows) {
    // The tree's order decides only between rows that the digests cannot tell apart.
    const auto inTree = tree.find(key);
    const bool treeListed = inTree != tree.end() && std::ranges::any_of(values, [&](const Store::Value* value) {
                              return *value == inTree->second;
                            });
    kept.values.emplace(key, treeListed ? inTree->second : *values.front());
  }
  for (const auto& [key, value] : tree) {
    if (!IsOwn(key) && !kept.values.contains(key) && !judge(key, value).judged) kept.values.emplace(key, value);
  }
  // The game's keys are printable: none sorts before a key that starts below a space, or after one that starts at 0x7f.
  const auto hidesNone = [](const SavePages::Gap& gap) {
    return (gap.before && gap.before->compare(" ") <= 0) || (gap.after && gap.after->compare("\x7f") >= 0);
  };
  const bool treeKept = std::ranges::all_of(tree, [&](const auto& row) {
    const auto at = kept.values.find(row.first);
    return IsOwn(row.first) || (at != kept.values.end() && at->second == row.second);
  });
  kept.everyValue = judge.ListsJust(kept.values) ||
                    (std::ranges::all_of(reading.gaps, hidesNone) && treeKept && judge.AllFoundIn(kept.values));
  return kept;
}

}  // namespace SaveDigest

/*
 * Damages a finished save at random and checks what can be read back. Clean makes one save for
 * each page size and keeps it with a record of where its rows lie. The first test changes bytes
 * through Damage, reads them in memory and uses Unseen to tell excusable changes from real
 * failures. The second also moves pages through Harmed, writes the result to disk and opens the
 * store on it. The generators have fixed seeds, so the same build repeats the same rounds.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <random>
#include <set>

#include "engine/store/save_digest.h"
#include "engine/store/save_format.h"
#include "engine/store/save_pages.h"
#include "engine/store/store.h"
#include "engine/store/store_file.h"
#include "support/damaged_save.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace {

/// Where a row's key and value lie in the untouched file, as byte ranges.
struct Extent {
  // Offsets count from the start of the file, and the end is not included.
  std::size_t keyBegin = 0, keyEnd = 0;
  // Several ranges, since a value has its type in the record's header, its bytes after the key and
  // perhaps more on overflow pages.
  std::vector<std::pair<std::size_t, std::size_t>> value;
};

/// A finished save with a long text in overflow pages, as the store writes it today (freed space zeroed), and where
/// each of its rows lies.
struct Save {
  std::size_t pageSize;
  std::string bytes;
  // What the undamaged file reads as, the measure for both tests.
  Store::Values whole;
  PageMap map;
  // Holds just the keys of `whole`; the first test uses it to judge changed bytes.
  std::map<std::string, Extent> extents;
  // Used by the second test, which asks whether a row survives at any place in the file.
  std::map<std::string, RowPlace> places;
};

// Finds the record by searching its first page for the key's text and checking that a fitting
// header ends right before it. Throws if there is none, so a wrong assumption about the layout
// stops the test instead of weakening it.
Extent ExtentOf(const Save& save, const std::string& key) {
  const std::vector<int>& pages = save.map.pagesOf.at(key);
  // Page numbers start at 1 and offsets at 0.
  const std::size_t start = (pages.front() - 1) * save.pageSize;
  const std::string_view page = std::string_view(save.bytes).substr(start, save.pageSize);
  // The same text may also stand in a value or inside a longer key, so each occurrence is tried
  // until one has a header.
  for (std::size_t at = page.find(key); at != std::string_view::npos; at = page.find(key, at + 1)) {
    // The header holds its own size, the key's type and the value's type, in 3 to 5 bytes. The
    // second condition keeps the subtraction below from wrapping under zero.
    for (std::size_t headerSize = 3; headerSize <= 5 && headerSize <= at; ++headerSize) {
      SaveFormat::Cursor cursor(page, at - headerSize);
      const auto size = cursor.Varint(), keyType = cursor.Varint();
      const std::size_t typeAt = cursor.at;
      const auto valueType = cursor.Varint();
      // A text of n bytes has type 13 + 2n, so a key of 10 bytes must show 33. The header must
      // also end exactly where the key begins, or the match is a chance one.
      if (!size || *size != headerSize || !keyType || *keyType != 13 + 2 * key.size() || !valueType ||
          cursor.at != at) {
        continue;
      }
      // The value's serial type is a part of it: an int of no bytes that becomes a text of none is as whole as it was.
      Extent extent{start + at, start + at + key.size(), {{start + typeAt, start + at}}};
      const std::size_t valueSize = SaveFormat::ContentSize(*valueType).value_or(0);
      // A value longer than the rest of the page is counted up to the page's end; what follows
      // lies on the overflow pages.
      const std::size_t local = std::min(valueSize, save.pageSize - at - key.size());
      extent.value.emplace_back(extent.keyEnd, extent.keyEnd + local);
      for (std::size_t part = 1; part < pages.size(); ++part) {
        const std::size_t overflow = (pages[part] - 1) * save.pageSize;
        // The first four bytes of an overflow page link to the next one and are not part of the
        // value.
        extent.value.emplace_back(overflow + 4, overflow + save.pageSize);
      }
      return extent;
    }
  }
  throw std::runtime_error("no record of " + key);
}

const Save& Clean(std::size_t pageSize) {
  static std::map<std::size_t, Save> made;
  // References into a map stay valid when others are added, so callers may keep the result. Each
  // page size is built once.
  if (made.contains(pageSize)) return made.at(pageSize);
  const TempFolder folder;
  const fs::path file = folder / "save.db";
  WriteFinishedFile(file, pageSize);
  const std::string bytes = BytesOf(file);
  Save& save =
      made[pageSize] = {pageSize, bytes, StoreFile(file).ReadAll(), MapPages(file), {}, PlacesOfRows(bytes, pageSize)};
  // Filled in afterwards, because ExtentOf needs the bytes and the page map of the finished entry.
  for (const auto& [key, value] : save.whole) save.extents[key] = ExtentOf(save, key);
  return save;
}

// The values index kKindNames, and the test turns indexes back into kinds, so both lists must keep
// the same order and length.
enum class Kind { ZeroPage, RandomPage, RandomBytes, SingleBit, KeyBit, DividerKeyBit, RepeatedKey };
constexpr const char* kKindNames[] = {"page zeroed",
                                      "page randomised",
                                      "1 to 16 random bytes",
                                      "one bit",
                                      "one bit of a key",
                                      "one bit of a key on an interior page",
                                      "a key made the next one"};

/// Damages the bytes in one way of that kind and gives the offsets that it changed.
std::set<std::size_t> Damage(Kind kind, const Save& save, std::string& bytes, std::mt19937& random) {
  // Gives 0 to count - 1. The count must not be 0, as the subtraction would wrap round to a huge
  // bound.
  const auto below = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  const std::size_t pages = bytes.size() / save.pageSize;
  std::set<std::size_t> changed;
  const auto set = [&](std::size_t at, char value) {
    // Only real changes are listed. Zeroing a byte that was already zero damages nothing and must
    // not excuse a wrong value later.
    if (bytes[at] != value) changed.insert(at);
    bytes[at] = value;
  };
  const auto flipKeyBit = [&](const std::vector<std::string>& keys) {
    const Extent& extent = save.extents.at(keys[below(keys.size())]);
    const std::size_t at = extent.keyBegin + below(extent.keyEnd - extent.keyBegin);
    set(at, static_cast<char>(bytes[at] ^ (1 << below(8))));
  };
  switch (kind) {
    case Kind::ZeroPage:
    case Kind::RandomPage: {
      const std::size_t start = below(pages) * save.pageSize;
      for (std::size_t at = start; at < start + save.pageSize; ++at) {
        set(at, kind == Kind::ZeroPage ? '\0' : static_cast<char>(random()));
      }
      break;
    }
    case Kind::RandomBytes:
      for (std::size_t count = 1 + below(16); count > 0; --count) set(below(bytes.size()), static_cast<char>(random()));
      break;
    case Kind::SingleBit: {
      const std::size_t at = below(bytes.size());
      set(at, static_cast<char>(bytes[at] ^ (1 << below(8))));
      break;
    }
    case Kind::KeyBit: {
      std::vector<std::string> keys;
      for (const auto& entry : save.whole) keys.push_back(entry.first);
      flipKeyBit(keys);
      break;
    }
    case Kind::DividerKeyBit: {
      std::vector<std::string> keys;
      // Rows on interior pages also guide the search through the tree, so a changed key there can
      // mislead it about whole branches.
      std::set<int> interiors(save.map.interiors.begin(), save.map.interiors.end());
      interiors.insert(save.map.root);
      for (const auto& [key, pagesOf] : save.map.pagesOf) {
        // The map may hold rows that are not among the values. They have no extent, and looking
        // one up in flipKeyBit would throw.
        if (interiors.contains(pagesOf.front()) && save.whole.contains(key)) keys.push_back(key);
      }
      flipKeyBit(keys);
      break;
    }
    case Kind::RepeatedKey: {
      // As a key whose bytes were damaged into the next one's, so that the file holds that key twice.
      std::vector<std::pair<std::string, std::string>> neighbours;
      for (auto at = save.whole.begin(); std::next(at) != save.whole.end(); ++at) {
        // Only keys of equal length will do: the header records the length, so the record stays
        // well formed after the overwriting.
        if (at->first.size() == std::next(at)->first.size()) neighbours.emplace_back(at->first, std::next(at)->first);
      }
      const auto& [key, next] = neighbours[below(neighbours.size())];
      const Extent& extent = save.extents.at(key);
      // The value is left alone, so the file now offers two values for the next key, and only one
      // is right.
      for (std::size_t at = 0; at < next.size(); ++at) set(extent.keyBegin + at, next[at]);
      break;
    }
  }
  return changed;
}

bool Within(const std::pair<std::size_t, std::size_t>& range, const std::set<std::size_t>& offsets) {
  // Finds the first changed offset that is not before the range. For the range 100 to 104 and
  // changes at 99 and 104 it finds 104, which is outside.
  const auto first = offsets.lower_bound(range.first);
  return first != offsets.end() && *first < range.second;
}

/// Whether a value that came back changed could have been told from the right one by nothing in the file: a byte of
/// its value was changed, or a byte of a key, which then still sorts where the original did.
bool Unseen(const Save& save, const std::string& key, const std::set<std::size_t>& changed) {
  // For a known key only damage to its own value excuses a change. If it comes back with a
  // neighbour's value, as a repeated key might cause, its own bytes are untouched and the test
  // fails.
  if (const auto extent = save.extents.find(key); extent != save.extents.end()) {
    return std::ranges::any_of(extent->second.value, [&](const auto& range) { return Within(range, changed); });
  }
  for (const auto& [original, extent] : save.extents) {
    // An unknown key can only be an original of the same length with some bytes changed.
    if (original.size() != key.size() || !Within({extent.keyBegin, extent.keyEnd}, changed)) continue;
    const auto at = save.whole.find(original);
    // Between "b" and "f", a "d" that turned into "e" still fits the order and cannot be noticed.
    // As "g" it would stand in the wrong place, and the reader must reject it.
    const bool afterPrevious = at == save.whole.begin() || std::prev(at)->first < key;
    const bool beforeNext = std::next(at) == save.whole.end() || key < std::next(at)->first;
    if (afterPrevious && beforeNext) return true;
  }
  return false;
}

struct Tally {
  int rounds = 0;
  // Only `changedSeen` is a failure. Losses are counted for the report, since damaged rows may
  // well be gone.
  std::size_t kept = 0, lost = 0, changedUnseen = 0, changedSeen = 0;
};

/// Damages one untouched save in many seeded ways and reads each with the salvage alone: no value that the file's
/// structure shows to be damaged may come back changed.
TEST(SalvageFuzz, NoValueComesBackChangedWhereTheStructureShowsTheDamage) {
  // Small pages spread the same rows over more pages and so give the damage a different tree to
  // hit.
  for (const std::size_t pageSize : {std::size_t(kPageSize), std::size_t(512)}) {
    const Save& save = Clean(pageSize);
    std::mt19937 random(pageSize);
    std::vector<Tally> tallies(std::size(kKindNames));
    // Seven kinds with 200 and 50 rounds make 1750 rounds in all.
    const int rounds = pageSize == kPageSize ? 200 : 50;
    for (std::size_t kind = 0; kind < tallies.size(); ++kind) {
      Tally& tally = tallies[kind];
      for (int round = 0; round < rounds; ++round) {
        // A fresh copy for each round, so that damage does not pile up.
        std::string bytes = save.bytes;
        const std::set<std::size_t> changed = Damage(Kind(kind), save, bytes, random);
        const SavePages::Reading reading = SavePages::ReadBytes(bytes, SaveDigest::ListedBy);
        // As the store takes out its own rows, and keeps the rows that they list.
        const Store::Values kept = SaveDigest::KeepListed(reading).values;
        ++tally.rounds;
        for (const auto& [key, value] : kept) {
          const auto was = save.whole.find(key);
          if (was != save.whole.end() && was->second == value) {
            ++tally.kept;
          } else if (Unseen(save, key, changed)) {
            ++tally.changedUnseen;
          } else {
            ++tally.changedSeen;
            // Does not stop the test, so the remaining rounds still run and the tally is complete.
            ADD_FAILURE() << kKindNames[kind] << ", round " << round << ": " << key << " came back changed";
          }
        }
        for (const auto& [key, value] : save.whole) tally.lost += !kept.contains(key);
      }
      RecordProperty(fmt::format("p{} {}", pageSize, kKindNames[kind]),
                     fmt::format("rounds {} kept {} lost {} changed-unseen {} changed-seen {}", tally.rounds,
                                 tally.kept, tally.lost, tally.changedUnseen, tally.changedSeen));
    }
  }
}

// Indexes kHarmNames in the same way, so the two must be changed together.
enum class Harm { ZeroPage, RandomPage, RandomBytes, SingleBit, Swap, SwapNeighbours, WrittenElsewhere, LastZeroed };
constexpr const char* kHarmNames[] = {"a page zeroed",
                                      "a page randomised",
                                      "1 to 16 random bytes",
                                      "one bit",
                                      "two pages swapped",
                                      "two neighbouring pages swapped",
                                      "a page written at another's place too",
                                      "the last 1 to 3 pages zeroed"};

// Pages count from 0 here, unlike the page numbers in the map.
Damaged Harmed(Harm harm, const Save& save, std::mt19937& random) {
  const auto below = [&](std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  };
  Damaged damaged(save.bytes, save.pageSize);
  const std::size_t pages = damaged.Pages();
  switch (harm) {
    case Harm::ZeroPage: damaged.Fill(below(pages), [] { return '\0'; }); break;
    case Harm::RandomPage: damaged.Fill(below(pages), [&] { return static_cast<char>(random()); }); break;
    case Harm::RandomBytes:
      for (std::size_t count = 1 + below(16); count > 0; --count) {
        const std::size_t at = below(damaged.bytes.size());
        damaged.Set(at, static_cast<char>(random()));
      }
      break;
    case Harm::SingleBit: {
      const std::size_t at = below(damaged.bytes.size());
      damaged.Set(at, static_cast<char>(damaged.bytes[at] ^ (1 << below(8))));
      break;
    }
    case Harm::Swap:
    case Harm::SwapNeighbours: {
      // Leaves at least one page after the first. With 10 pages and first = 7, the second is 8 or
      // 9, so the two always differ and stay in range.
      const std::size_t first = below(pages - 1);
      damaged.Swap(first, harm == Harm::SwapNeighbours ? first + 1 : first + 1 + below(pages - 1 - first));
      break;
    }
    case Harm::WrittenElsewhere: {
      const std::size_t from = below(pages);
      // Steps on by 1 to pages - 1 and wraps round, so the target is never the page itself: from 7
      // of 10 it reaches 8, 9 and 0 to 6. What stood at the target is overwritten.
      damaged.Put((from + 1 + below(pages - 1)) % pages, from);
      break;
    }
    case Harm::LastZeroed:
      // Counts back from the end: 3 zeroes the last three pages, 1 only the last.
      for (std::size_t count = 1 + below(3); count > 0; --count) damaged.Fill(pages - count, [] { return '\0'; });
      break;
  }
  return damaged;
}

struct StartTally {
  // `untold` must stay 0. `toldOfNothing` is only reported: damage may be noticed although each
  // value came through.
  int rounds = 0, told = 0, untold = 0, toldOfNothing = 0;
  // Each count here goes with a failure that is raised on the spot.
  std::size_t changed = 0, lostWhole = 0;
};

/// Starts the whole store on one untouched save damaged in many seeded ways, moved pages among them: every round that
/// loses or changes a value is told, none comes back changed, and no value whose row is still whole anywhere in the
/// file is lost, whatever the damage did to the digests or to the tree's order.
TEST(StartFuzz, EveryRowThatIsStillWholeAnywhereComesBackAndEveryLossIsTold) {
  const TempFolder folder;
  for (const std::size_t pageSize : {std::size_t(kPageSize), std::size_t(512)}) {
    const Save& save = Clean(pageSize);
    // Another seed than in the test above, so the two do not draw the same numbers.
    std::mt19937 random(31 + pageSize);
    // Eight harms with 200 and 50 rounds make 2000 starts of the store.
    const int rounds = pageSize == kPageSize ? 200 : 50;
    for (std::size_t harm = 0; harm < std::size(kHarmNames); ++harm) {
      StartTally tally;
      for (int round = 0; round < rounds; ++round) {
        const Damaged damaged = Harmed(Harm(harm), save, random);
        const fs::path player = folder / "player", file = player / "save.db";
        // Clears the whole folder and not just the save, so that nothing left by an earlier round
        // can help or disturb this start.
        fs::remove_all(player);
        fs::create_directories(player);
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before the store opens the file.
        std::ofstream(file, std::ios::binary) << damaged.bytes;
        Store::Open(file);
        const bool told = Store::Salvaged().has_value();
        // Both answers are taken while the store is open; the comparison below works on copies.
        const Store::Values kept = Store::All();
        Store::Close();
        ++tally.rounds;
        tally.told += told;
        // A silent loss: the values differ from the original and the store said nothing.
        tally.untold += !told && kept != save.whole;
        tally.toldOfNothing += told && kept == save.whole;
        for (const auto& [key, value] : kept) {
          const auto was = save.whole.find(key);
          if (was == save.whole.end() || was->second != value) {
            ++tally.changed;
            ADD_FAILURE() << kHarmNames[harm] << ", round " << round << ": " << key << " came back changed";
          }
        }
        for (const auto& [key, value] : save.whole) {
          // A loss is excused only if the row survives nowhere. After a swap of pages it stands
          // whole at another place, and the store must still find it.
          if (kept.contains(key) || !damaged.StillWhole(save.places.at(key))) continue;
          ++tally.lostWhole;
          ADD_FAILURE() << kHarmNames[harm] << ", round " << round << ": " << key << " was lost, though whole";
        }
      }
      const std::string figures =
          fmt::format("rounds {} told {} (of nothing lost {}) untold {} changed {} whole values lost {}", tally.rounds,
                      tally.told, tally.toldOfNothing, tally.untold, tally.changed, tally.lostWhole);
      std::cout << "p" << pageSize << " " << kHarmNames[harm] << ": " << figures << "\n";
      RecordProperty(fmt::format("p{} {}", pageSize, kHarmNames[harm]), figures);
      // Checked once for each harm, after its rounds, while the figures printed above show how
      // often it happened.
      EXPECT_EQ(tally.untold, 0) << kHarmNames[harm];
    }
  }
}

}  // namespace

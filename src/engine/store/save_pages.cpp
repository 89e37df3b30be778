#include "engine/store/save_pages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/save_format.h"

namespace {

using namespace SaveFormat;
using PageNumber = std::uint64_t;

/// The store's table, as the schema names it. Its rows are (key TEXT, value NOT NULL), kept in key order in the pages
/// of an index tree, since the table has no row ids: interior pages hold rows too, not only copies of keys.
constexpr std::string_view kTable = "prefs";

/// A row of the table as a page of its tree holds it.
struct Row : SaveFormat::Record {
  PageNumber leftChild = 0;  ///< On an interior page: the page of the keys below this one.
  bool onTree = false;       ///< Reached from the root, where the tree's bounds allow this key.
};

/// Where one cell of an index page lies, before its payload is read.
struct CellPlace {
  std::size_t begin = 0, end = 0;
  PageNumber leftChild = 0, overflow = 0;
  std::uint64_t payloadSize = 0;
  std::string_view local;
};

struct ParsedPage {
  bool shaped = false;  ///< Has the header of a page of the table's tree.
  bool interior = false;
  bool sound = false;  ///< Every cell is a whole row, the rows are in key order and the header agrees with them.
  std::vector<Row> rows;
  PageNumber rightChild = 0;
};

/// One reading of the file with one page size.
class Reader {
 public:
  Reader(std::string_view bytes, std::size_t pageSize)
      : bytes(bytes),
        pageSize(pageSize),
        pageCount((bytes.size() + pageSize - 1) / pageSize),
        parsed(pageCount + 1),
        marks(pageCount + 1) {}

  /// How many rows the pages give without following any overflow page: how well this page size fits the file.
  std::size_t Fit() {
    std::size_t rows = 0;
    for (PageNumber page = 2; page <= pageCount; ++page) rows += ParsePage(page, /*followOverflow=*/false).rows.size();
    return rows;
  }

  Store::Values Rows(bool headerTrusted);

 private:
  enum Mark : unsigned char { kReached = 1, kFreed = 2, kClaimed = 4, kInChain = 8, kParented = 16 };

  struct Range {
    const std::string* low;  ///< Nothing for no bound.
    const std::string* high;
  };

  /// The bytes that the file holds of a page, which are fewer than a page's where the file is cut short.
  std::string_view Page(PageNumber number) const {
    if (number < 1 || number > pageCount) return {};
    return bytes.substr((number - 1) * pageSize, pageSize);
  }

  bool Has(PageNumber page, Mark mark) const { return page >= 1 && page <= pageCount && (marks[page] & mark) != 0; }

  const ParsedPage& Parse(PageNumber page) {
    if (!parsed[page]) parsed[page] = ParsePage(page, /*followOverflow=*/true);
    return *parsed[page];
  }

  ParsedPage ParsePage(PageNumber number, bool followOverflow);
  std::optional<CellPlace> PlaceOf(std::string_view page, std::size_t at, std::size_t lowest, bool interior) const;
  std::optional<std::string> Payload(const CellPlace& cell);
  std::optional<PageNumber> SchemaRoot() const;
  std::vector<PageNumber> OrphanRoots() const;
  std::optional<PageNumber> LikeliestRoot(const std::vector<PageNumber>& candidates) const;
  void Walk(PageNumber root);
  void MarkFreelist();
  bool InSoundRange(const std::string& key) const;

  std::string_view bytes;
  std::size_t pageSize;
  PageNumber pageCount;
  std::vector<std::optional<ParsedPage>> parsed;
  std::vector<unsigned char> marks;
  bool treeWhole = false;
  /// The key ranges of the leaves that a sound path from the root reaches whole: every live row in them is on them.
  std::vector<Range> soundRanges;
};

std::optional<CellPlace> Reader::PlaceOf(std::string_view page, std::size_t at, std::size_t lowest,
                                         bool interior) const {
  if (at < lowest || at >= page.size()) return {};
  Cursor cursor(page, at);
  CellPlace cell;
  if (interior) {
    const auto child = cursor.Number(4);
    if (!child) return {};
    cell.leftChild = *child;
  }
  const auto payloadSize = cursor.Varint();
  if (!payloadSize || *payloadSize > bytes.size()) return {};
  const std::uint64_t local = LocalSize(*payloadSize, pageSize);
  const auto taken = cursor.Take(local);
  if (!taken) return {};
  cell.local = *taken;
  cell.payloadSize = *payloadSize;
  if (local < *payloadSize) {
    const auto overflow = cursor.Number(4);
    if (!overflow) return {};
    cell.overflow = *overflow;
  }
  cell.begin = at;
  cell.end = cursor.at;
  return cell;
}

std::optional<std::string> Reader::Payload(const CellPlace& cell) {
  std::string payload(cell.local);
  std::vector<PageNumber> chain;
  PageNumber next = cell.overflow;
  // Each overflow page serves one row at most, so what the rows hold together stays within the file's size; the pages
  // of the tree are read before the others, so that a live row gets its pages before a stale copy of it can.
  while (payload.size() < cell.payloadSize) {
    if (next < 2 || next > pageCount || Has(next, Mark(kClaimed | kInChain))) break;
    marks[next] |= kInChain;
    chain.push_back(next);
    Cursor cursor(Page(next), 0);
    const auto following = cursor.Number(4);
    const auto part = cursor.Take(std::min<std::uint64_t>(cell.payloadSize - payload.size(), pageSize - 4));
    if (!following || !part) break;
    payload += *part;
    next = *following;
  }
  const bool whole = payload.size() == cell.payloadSize && next == 0;
  for (const PageNumber page : chain) {
    marks[page] = static_cast<unsigned char>((marks[page] & ~kInChain) | (whole ? kClaimed : 0));
  }
  if (!whole) return {};
  return payload;
}

/// Cells that share bytes are doubtful, all of them: a damaged pointer into another cell can still read as a row.
std::vector<bool> Overlapping(const std::vector<std::optional<CellPlace>>& cells) {
  std::vector<std::size_t> byPlace;
  for (std::size_t cell = 0; cell < cells.size(); ++cell) {
    if (cells[cell]) byPlace.push_back(cell);
  }
  std::ranges::sort(byPlace, {}, [&](std::size_t cell) { return cells[cell]->begin; });
  std::vector<bool> doubtful(cells.size());
  for (std::size_t i = 1; i < byPlace.size(); ++i) {
    if (cells[byPlace[i - 1]]->end > cells[byPlace[i]]->begin) doubtful[byPlace[i - 1]] = doubtful[byPlace[i]] = true;
  }
  return doubtful;
}

/// The cells of a page are in key order; where two are not, either may be the damaged one, so neither is kept.
void MarkOutOfOrder(const std::vector<std::optional<Row>>& rows, std::vector<bool>& doubtful) {
  std::optional<std::size_t> previous;
  for (std::size_t cell = 0; cell < rows.size(); ++cell) {
    if (!rows[cell]) continue;
    if (previous && !(rows[*previous]->key < rows[cell]->key)) doubtful[*previous] = doubtful[cell] = true;
    previous = cell;
  }
}

ParsedPage Reader::ParsePage(PageNumber number, bool followOverflow) {
  ParsedPage parsedPage;
  const std::string_view page = Page(number);
  const auto header = HeaderOf(page, 0);
  if (!header || (header->type != kIndexLeaf && !header->Interior()) || Has(number, kClaimed) ||
      header->pointers + 2 * header->cellCount > pageSize) {
    return parsedPage;
  }
  parsedPage.shaped = true;
  parsedPage.interior = header->Interior();
  parsedPage.rightChild = header->rightChild;
  const std::size_t lowest = header->pointers + 2 * header->cellCount;

  std::vector<std::optional<CellPlace>> cells;
  for (std::size_t cell = 0; cell < header->cellCount; ++cell) {
    const auto at = header->Cell(page, cell);
    cells.push_back(at ? PlaceOf(page, *at, lowest, parsedPage.interior) : std::nullopt);
  }
  std::vector<bool> doubtful = Overlapping(cells);
  std::vector<std::optional<Row>> rows;
  for (std::size_t cell = 0; cell < cells.size(); ++cell) {
    std::optional<std::string> payload;
    if (cells[cell] && !doubtful[cell]) {
      if (cells[cell]->overflow == 0) {
        payload.emplace(cells[cell]->local);
      } else if (followOverflow) {
        payload = Payload(*cells[cell]);
      }
    }
    auto record = payload ? RecordOf(*payload) : std::nullopt;
    rows.push_back(record ? std::optional<Row>(Row{std::move(*record), cells[cell]->leftChild}) : std::nullopt);
  }
  MarkOutOfOrder(rows, doubtful);

  // A header that disagrees with its own cells leaves the page whole in none of its parts.
  parsedPage.sound =
      std::ranges::none_of(cells, [&](const auto& cell) { return cell && cell->begin < header->contentStart; });
  for (std::size_t cell = 0; cell < rows.size(); ++cell) {
    if (rows[cell] && !doubtful[cell]) {
      parsedPage.rows.push_back(std::move(*rows[cell]));
    } else {
      parsedPage.sound = false;
    }
  }
  return parsedPage;
}

/// The root page of the table as the schema on page 1 gives it, where that page still reads.
std::optional<PageNumber> Reader::SchemaRoot() const {
  const std::string_view page = Page(1);
  const auto header = HeaderOf(page, kFileHeaderSize);
  if (!header || header->type != kTableLeaf) return {};
  for (std::size_t cell = 0; cell < header->cellCount; ++cell) {
    const auto at = header->Cell(page, cell);
    if (!at) return {};
    Cursor record(page, *at);
    const auto payloadSize = record.Varint(), rowId = record.Varint();
    // The schema of one table is short, and a longer payload would go on in overflow pages: not this table's.
    const auto payload =
        payloadSize && rowId && *payloadSize <= pageSize - 35 ? record.Take(*payloadSize) : std::nullopt;
    if (!payload) continue;
    // type, name, tbl_name, rootpage, sql
    Cursor fields(*payload, 0);
    const auto headerSize = fields.Varint();
    std::vector<std::uint64_t> types;
    while (headerSize && fields.at < *headerSize && types.size() < 5) {
      const auto serialType = fields.Varint();
      if (!serialType) break;
      types.push_back(*serialType);
    }
    if (!headerSize || types.size() != 5 || fields.at != *headerSize) continue;
    Cursor content(*payload, *headerSize);
    std::vector<std::string_view> values;
    for (const std::uint64_t serialType : types) {
      const auto size = ContentSize(serialType);
      const auto value = size ? content.Take(*size) : std::nullopt;
      if (!value) break;
      values.push_back(*value);
    }
    if (values.size() != 5 || !IsText(types[0]) || values[0] != "table" || !IsText(types[1]) || values[1] != kTable) {
      continue;
    }
    const auto root = ValueOf(types[3], values[3]);
    if (const int* number = root ? std::get_if<int>(&*root) : nullptr; number && *number > 1) return *number;
  }
  return {};
}

/// Where the schema is lost: the interior pages of the table that no other page points at, one of which may be the
/// root.
std::vector<PageNumber> Reader::OrphanRoots() const {
  std::vector<bool> pointedAt(pageCount + 1);
  std::vector<PageNumber> interiors;
  for (PageNumber number = 2; number <= pageCount; ++number) {
    const std::string_view page = Page(number);
    const auto header = HeaderOf(page, 0);
    if (!header || !header->Interior()) continue;
    interiors.push_back(number);
    const auto point = [&](PageNumber child) {
      if (child <= pageCount) pointedAt[child] = true;
    };
    point(header->rightChild);
    const std::size_t lowest = header->pointers + 2 * header->cellCount;
    for (std::size_t cell = 0; cell < header->cellCount; ++cell) {
      const auto at = header->Cell(page, cell);
      const auto place = at ? PlaceOf(page, *at, lowest, /*interior=*/true) : std::nullopt;
      if (place) point(place->leftChild);
    }
  }
  std::erase_if(interiors, [&](PageNumber page) { return pointedAt[page]; });
  return interiors;
}

/// Of the pages that may be the root, the one from which the most rows lie where a tree would have them: a page that
/// was given back still points at pages that have since been used for other keys. Nothing when two reach as far.
std::optional<PageNumber> Reader::LikeliestRoot(const std::vector<PageNumber>& candidates) const {
  constexpr std::size_t kMostTried = 8;
  std::optional<PageNumber> best;
  std::size_t bestReach = 0;
  for (std::size_t tried = 0; tried < std::min(candidates.size(), kMostTried); ++tried) {
    Reader trial = *this;
    trial.Walk(candidates[tried]);
    std::size_t reach = 0;
    for (const auto& page : trial.parsed) {
      if (page) reach += std::ranges::count_if(page->rows, &Row::onTree);
    }
    if (reach == bestReach) best.reset();
    if (reach > bestReach) std::tie(best, bestReach) = std::pair(candidates[tried], reach);
  }
  return best;
}

/// Follows the tree from its root, a page at a time from a list rather than by recursion, and never into a page twice,
/// so that pointers that loop cannot make it endless. Each page's keys must lie between the keys that lead to it.
void Reader::Walk(PageNumber root) {
  struct Visit {
    PageNumber page;
    Range range;
    bool soundPath;
  };
  treeWhole = true;
  std::vector<Visit> visits{{root, {nullptr, nullptr}, true}};
  while (!visits.empty()) {
    const Visit visit = visits.back();
    visits.pop_back();
    if (visit.page < 2 || visit.page > pageCount || Has(visit.page, kReached)) {
      treeWhole = false;
      continue;
    }
    marks[visit.page] |= kReached;
    if (!Parse(visit.page).shaped) {
      treeWhole = false;
      continue;
    }
    ParsedPage& page = *parsed[visit.page];
    bool sound = page.sound;
    for (Row& row : page.rows) {
      row.onTree =
          (!visit.range.low || *visit.range.low < row.key) && (!visit.range.high || row.key < *visit.range.high);
      sound = sound && row.onTree;
    }
    treeWhole = treeWhole && sound;
    const bool soundPath = visit.soundPath && sound;
    if (!page.interior) {
      if (soundPath) soundRanges.push_back(visit.range);
      continue;
    }
    const std::string* low = visit.range.low;
    for (const Row& row : page.rows) {
      visits.push_back({row.leftChild, {low, &row.key}, soundPath});
      low = &row.key;
    }
    visits.push_back({page.rightChild, {low, visit.range.high}, soundPath});
  }
  std::ranges::sort(soundRanges, [](const Range& a, const Range& b) { return b.low && (!a.low || *a.low < *b.low); });
}

/// Marks the pages that the header's list of free pages holds: what lies on them was given back.
void Reader::MarkFreelist() {
  PageNumber trunk = Cursor(bytes, kFreelistAt).Number(4).value_or(0);
  while (trunk >= 2 && trunk <= pageCount && !Has(trunk, kFreed)) {
    marks[trunk] |= kFreed;
    Cursor cursor(Page(trunk), 0);
    const auto next = cursor.Number(4), count = cursor.Number(4);
    if (!next || !count || *count > pageSize / 4 - 2) return;
    for (std::uint64_t leaf = 0; leaf < *count; ++leaf) {
      const PageNumber page = cursor.Number(4).value_or(0);
      if (page >= 1 && page <= pageCount) marks[page] |= kFreed;
    }
    trunk = *next;
  }
}

bool Reader::InSoundRange(const std::string& key) const {
  // The ranges come from one sound tree, so they do not overlap, and the last that starts below the key is the one.
  const auto after = std::ranges::upper_bound(soundRanges, key, {}, [&](const Range& range) {
    return range.low ? std::string_view(*range.low) : std::string_view();
  });
  if (after == soundRanges.begin()) return false;
  const Range& range = *std::prev(after);
  return (!range.low || *range.low < key) && (!range.high || key < *range.high);
}

Store::Values Reader::Rows(bool headerTrusted) {
  if (const auto root = SchemaRoot()) {
    Walk(*root);
  } else if (const auto likeliest = LikeliestRoot(OrphanRoots())) {
    Walk(*likeliest);
  }
  if (headerTrusted) MarkFreelist();
  struct Copy {
    const Row* row;
    PageNumber page;
  };
  std::map<std::string_view, std::vector<Copy>> copies;
  for (PageNumber page = 2; page <= pageCount; ++page) {
    const ParsedPage& parsedPage = Parse(page);
    if (!parsedPage.shaped) continue;
    if (parsedPage.sound && parsedPage.interior) {
      for (const Row& row : parsedPage.rows) marks[std::min(row.leftChild, pageCount)] |= kParented;
      marks[std::min(parsedPage.rightChild, pageCount)] |= kParented;
    }
    for (const Row& row : parsedPage.rows) copies[row.key].push_back({&row, page});
  }

  Store::Values values;
  for (auto& [key, found] : copies) {
    const auto same = [&](const std::vector<Copy>& some) {
      return std::ranges::all_of(some, [&](const Copy& copy) { return copy.row->value == some.front().row->value; });
    };
    std::vector<Copy> onTree;
    std::ranges::copy_if(found, std::back_inserter(onTree), [](const Copy& copy) { return copy.row->onTree; });
    if (!onTree.empty()) {
      // A sound tree holds a key once; two copies that it reaches and that disagree leave nothing to go by.
      if (same(onTree)) values.emplace(key, onTree.front().row->value);
      continue;
    }
    // Off the tree, a copy is stale where the tree is known to hold every live row: on a page that was given back, or
    // in the range of a leaf that is whole. Elsewhere the page that held it may have been lost from the tree.
    if (treeWhole || InSoundRange(found.front().row->key)) continue;
    std::erase_if(found, [&](const Copy& copy) { return Has(copy.page, kFreed); });
    if (found.empty()) continue;
    if (same(found)) {
      values.emplace(key, found.front().row->value);
      continue;
    }
    // Neither copy is on the tree and they differ. The one that a whole interior page still points at is taken, as the
    // page most likely to be live; failing that, the one on the lower page, since nothing tells their age apart and the
    // same file should always give the same save.
    const auto parented = std::ranges::find_if(found, [&](const Copy& copy) { return Has(copy.page, kParented); });
    values.emplace(key, (parented != found.end() ? *parented : found.front()).row->value);
  }
  return values;
}

std::size_t Short(std::string_view bytes, std::size_t at) { return Cursor(bytes, at).Number(2).value_or(0); }

/// The page size that fits the file best: the header's where no other fits better, since a damaged header may name
/// another size or none. The store never asks SQLite to reserve bytes at the end of its pages, so a page is all usable.
std::pair<std::size_t, bool> PageSizeOf(std::string_view bytes) {
  const std::size_t named = Short(bytes, kPageSizeAt) == 1 ? kLargestPage : Short(bytes, kPageSizeAt);
  std::size_t best = 0, bestFit = 0, namedFit = 0;
  for (std::size_t size = kSmallestPage; size <= kLargestPage; size *= 2) {
    const std::size_t fit = Reader(bytes, size).Fit();
    if (size == named) namedFit = fit;
    if (fit > bestFit) std::tie(best, bestFit) = std::pair(size, fit);
  }
  if (bestFit == 0) return {0, false};
  if (namedFit == bestFit) return {named, bytes.starts_with(kMagic)};
  return {best, false};
}

}  // namespace

Store::Values SavePages::Read(const std::filesystem::path& file) {
  // What reads before the first error counts: a file that fails to read to its end still gives its first pages.
  const int handle = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) return {};
  std::string bytes;
  struct stat status {};
  if (fstat(handle, &status) == 0 && S_ISREG(status.st_mode)) {
    std::array<char, 1 << 16> buffer{};
    for (ssize_t got; (got = read(handle, buffer.data(), buffer.size())) != 0;) {
      if (got < 0 && errno != EINTR) break;
      if (got > 0) bytes.append(buffer.data(), got);
    }
  }
  close(handle);
  return ReadBytes(bytes);
}

Store::Values SavePages::ReadBytes(std::string_view bytes) {
  const auto [pageSize, headerTrusted] = PageSizeOf(bytes);
  if (pageSize == 0) return {};
  return Reader(bytes, pageSize).Rows(headerTrusted);
}

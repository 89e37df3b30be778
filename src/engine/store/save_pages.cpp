#include "engine/store/save_pages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/save_format.h"
#include "engine/store/save_order.h"

namespace {

using namespace SaveFormat;
using PageNumber = std::uint64_t;

/// The store's table, as the schema names it. Its rows are (key TEXT, value NOT NULL), kept in key order in the pages
/// of an index tree, since the table has no row ids: interior pages hold rows too, not only copies of keys.
constexpr std::string_view kTable = "prefs";

/// The file as far as it is read: no further than `SavePages::kMostRead`, and one page at a time.
class Source {
 public:
  Source(std::uint64_t size, const SavePages::ReadAt& readAt)
      : size(std::min(size, SavePages::kMostRead)), readAt(readAt) {}

  /// The bytes that the file holds there, which are fewer at its end; none where the system fails the read.
  std::string Read(std::uint64_t at, std::size_t count) const {
    if (at >= size) return {};
    std::string bytes(std::min<std::uint64_t>(count, size - at), '\0');
    const auto got = readAt(at, bytes.data(), bytes.size());
    if (!got) {
      if (!failed) Log::Warn("The system failed a read of the save file at byte {}", at);
      failed = true;
      return {};
    }
    bytes.resize(*got);
    return bytes;
  }

  const std::uint64_t size;
  mutable bool failed = false;

 private:
  const SavePages::ReadAt& readAt;
};

/// Where one cell of an index page lies, before its payload is read.
struct CellPlace {
  std::size_t begin = 0, end = 0;
  PageNumber leftChild = 0, overflow = 0;
  std::uint64_t payloadSize = 0;
  std::string_view local;
};

/// One cell of a page of the table's tree: the row, where it is whole, and on an interior page the page of the keys
/// below it, where the cell still says.
struct Cell {
  std::optional<Record> row;
  PageNumber child = 0;
};

/// A cell whose payload goes on in overflow pages: what a search for its pages in other places starts from.
struct LongCell {
  std::string local;
  std::uint64_t payloadSize = 0;
  PageNumber overflow = 0;
};

struct ParsedPage {
  bool shaped = false;  ///< Has the header of a page of the table's tree.
  bool interior = false;
  bool sound = false;  ///< Every cell is a whole row, and the header agrees with them.
  std::vector<Cell> cells;
  /// The rows of cells that share bytes with another, where they read whole on their page: doubtful to the tree, but
  /// whole where the rows' own check lists them.
  std::vector<Record> doubtfulRows;
  std::vector<LongCell> longCells;
  PageNumber rightChild = 0;

  std::size_t Rows() const {
    return std::ranges::count_if(cells, [](const Cell& cell) { return cell.row.has_value(); });
  }
};

/// What the tree gives, read from its root in key order: the rows that lie in order, and where between them something
/// may be missing, since a page or a cell on the way did not read whole.
struct Tree {
  std::vector<const Record*> rows;  ///< In key order.
  std::vector<bool> gapBefore;      ///< For each row.
  bool gapAtEnd = true;
  std::vector<bool> holds;  ///< The pages whose rows are among these.

  const Record* Find(std::string_view key) const {
    const auto at = Place(key);
    return at < rows.size() && rows[at]->key == key ? rows[at] : nullptr;
  }
  /// Whether the tree shows that it holds no row of that key: the key falls between two of its rows, or past either
  /// end, with nothing missing there.
  bool ProvesAbsent(std::string_view key) const {
    const std::size_t at = Place(key);
    return at == rows.size() ? !gapAtEnd : !gapBefore[at] && rows[at]->key != key;
  }

 private:
  std::size_t Place(std::string_view key) const {
    return std::ranges::lower_bound(rows, key, {}, [](const Record* row) { return std::string_view(row->key); }) -
           rows.begin();
  }
};

/// One reading of the file with one page size.
class Reader {
 public:
  Reader(const Source& source, std::size_t pageSize)
      : source(source),
        pageSize(pageSize),
        pageCount((source.size + pageSize - 1) / pageSize),
        parsed(pageCount + 1),
        marks(pageCount + 1) {}

  /// How many rows the pages give without following any overflow page: how well this page size fits the file.
  std::size_t Fit() {
    std::size_t rows = 0;
    for (PageNumber page = 2; page <= pageCount; ++page) rows += ParsePage(page, /*followOverflow=*/false).Rows();
    return rows;
  }

  void Rows(bool headerTrusted, SavePages::Reading& reading);
  /// Looks for the overflow pages of each long row that `listed` does not list, in case one was moved to another
  /// page's place: follows its chain with each page that it passes swapped with each other page in turn.
  void FindMovedOverflow(const SavePages::Listed& listed, SavePages::Reading& reading);

 private:
  enum Mark : unsigned char { kFreed = 1, kClaimed = 2, kInChain = 4, kParented = 8 };

  /// The bytes that the file holds of a page, which are fewer than a page's where the file is cut short or the page
  /// cannot be read.
  std::string Page(PageNumber number) const {
    if (number < 1 || number > pageCount) return {};
    return source.Read((number - 1) * pageSize, pageSize);
  }

  bool Has(PageNumber page, Mark mark) const { return page >= 1 && page <= pageCount && (marks[page] & mark) != 0; }

  const ParsedPage& Parse(PageNumber page) {
    if (parsed[page]) return *parsed[page];
    parsed[page] = rowsRead < SavePages::kMostRows ? ParsePage(page, /*followOverflow=*/true) : ParsedPage();
    rowsRead += parsed[page]->Rows();
    return *parsed[page];
  }

  ParsedPage ParsePage(PageNumber number, bool followOverflow);
  /// The payload of the long cell, its chain followed with pages `a` and `b` in each other's places, where it is whole;
  /// and the pages that it passed.
  std::optional<std::string> Chain(const LongCell& cell, PageNumber a, PageNumber b, std::vector<PageNumber>& passed);
  const std::string& CachedPage(PageNumber number);
  std::optional<CellPlace> PlaceOf(std::string_view page, std::size_t at, std::size_t lowest, bool interior) const;
  std::optional<std::string> Payload(const CellPlace& cell);
  std::optional<PageNumber> SchemaRoot() const;
  std::vector<PageNumber> OrphanRoots() const;
  std::optional<PageNumber> LikeliestRoot(const std::vector<PageNumber>& candidates) const;
  Tree Walk(PageNumber root);
  void MarkFreelist();

  const Source& source;
  std::size_t pageSize;
  PageNumber pageCount;
  std::vector<std::optional<ParsedPage>> parsed;
  std::vector<unsigned char> marks;
  std::size_t rowsRead = 0;
  /// The pages that the search for moved overflow pages read, each once.
  std::map<PageNumber, std::string> cache;
  /// The most pages that the search for moved overflow pages reads, so that it takes bounded time on a file of any
  /// size.
  std::size_t readsLeft = std::size_t(1) << 16;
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
  if (!payloadSize || *payloadSize > source.size) return {};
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
    const std::string page = Page(next);
    Cursor cursor(page, 0);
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

ParsedPage Reader::ParsePage(PageNumber number, bool followOverflow) {
  ParsedPage parsedPage;
  const std::string page = Page(number);
  const auto header = HeaderOf(page, 0);
  if (!header || (header->type != kIndexLeaf && !header->Interior()) || Has(number, kClaimed) ||
      header->pointers + 2 * header->cellCount > pageSize) {
    return parsedPage;
  }
  parsedPage.shaped = true;
  parsedPage.interior = header->Interior();
  parsedPage.rightChild = header->rightChild;
  const std::size_t lowest = header->pointers + 2 * header->cellCount;

  std::vector<std::optional<CellPlace>> places;
  for (std::size_t cell = 0; cell < header->cellCount; ++cell) {
    const auto at = header->Cell(page, cell);
    places.push_back(at ? PlaceOf(page, *at, lowest, parsedPage.interior) : std::nullopt);
  }
  const std::vector<bool> doubtful = Overlapping(places);
  // A header that disagrees with its own cells leaves the page whole in none of its parts.
  parsedPage.sound =
      std::ranges::none_of(places, [&](const auto& place) { return place && place->begin < header->contentStart; });
  for (std::size_t cell = 0; cell < places.size(); ++cell) {
    Cell& parsedCell = parsedPage.cells.emplace_back();
    if (places[cell] && places[cell]->overflow != 0 && followOverflow) {
      parsedPage.longCells.push_back(
          {std::string(places[cell]->local), places[cell]->payloadSize, places[cell]->overflow});
    }
    if (!places[cell] || doubtful[cell]) {
      if (auto row = places[cell] && places[cell]->overflow == 0 ? RecordOf(places[cell]->local) : std::nullopt) {
        parsedPage.doubtfulRows.push_back(std::move(*row));
      }
      parsedPage.sound = false;
      continue;
    }
    parsedCell.child = places[cell]->leftChild;
    std::optional<std::string> payload;
    if (places[cell]->overflow == 0) {
      payload.emplace(places[cell]->local);
    } else if (followOverflow) {
      payload = Payload(*places[cell]);
    }
    if (payload) parsedCell.row = RecordOf(*payload);
    parsedPage.sound = parsedPage.sound && parsedCell.row;
  }
  return parsedPage;
}

/// The root page of the table as the schema on page 1 gives it, where that page still reads.
std::optional<PageNumber> Reader::SchemaRoot() const {
  const std::string page = Page(1);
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
    const std::string page = Page(number);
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

/// Of the pages that may be the root, the one from which the most rows lie in order: a page that was given back still
/// points at pages that have since been used for other keys. Nothing when two reach as far.
std::optional<PageNumber> Reader::LikeliestRoot(const std::vector<PageNumber>& candidates) const {
  constexpr std::size_t kMostTried = 8;
  std::optional<PageNumber> best;
  std::size_t bestReach = 0;
  for (std::size_t tried = 0; tried < std::min(candidates.size(), kMostTried); ++tried) {
    Reader trial = *this;
    const std::size_t reach = trial.Walk(candidates[tried]).rows.size();
    if (reach == bestReach) best.reset();
    if (reach > bestReach) std::tie(best, bestReach) = std::pair(candidates[tried], reach);
  }
  return best;
}

/// Follows the tree from its root in key order, a page at a time from a list rather than by recursion, and never into a
/// page twice, so that pointers that loop cannot make it endless. Of the rows that it meets, those are kept that lie in
/// every longest run of rising keys: a key that a damaged byte has moved out of order is dropped, and the rows of whole
/// leaves stay, whichever key above them is damaged. Where a row is dropped or a page or cell does not read whole, a
/// row may be missing.
Tree Reader::Walk(PageNumber root) {
  struct Step {
    PageNumber visit = 0;  ///< A page to read, or none for a row.
    const Record* row = nullptr;
    PageNumber rowPage = 0;
  };
  struct Met {
    const Record* row;  ///< Nothing where a row may be missing.
    PageNumber page;
  };
  std::vector<Met> met;
  std::vector<bool> visited(pageCount + 1);
  std::vector<Step> steps{{root}};
  while (!steps.empty()) {
    const Step step = steps.back();
    steps.pop_back();
    if (step.visit == 0) {
      met.push_back({step.row, step.rowPage});
      continue;
    }
    const PageNumber number = step.visit;
    if (number < 2 || number > pageCount || visited[number] || !Parse(number).shaped) {
      met.push_back({nullptr, 0});
      continue;
    }
    visited[number] = true;
    const ParsedPage& page = *parsed[number];
    // Pushed in reverse, so that the list gives them in key order: child 0, row 0, child 1, ... the right child.
    if (!page.sound) steps.push_back({});
    if (page.interior) steps.push_back({page.rightChild});
    for (auto cell = page.cells.rbegin(); cell != page.cells.rend(); ++cell) {
      steps.push_back({0, cell->row ? &*cell->row : nullptr, number});
      if (page.interior) steps.push_back({cell->child});
    }
  }

  std::vector<std::string_view> keys;
  for (const Met& one : met) {
    if (one.row) keys.push_back(one.row->key);
  }
  const std::vector<bool> inOrder = InEveryLongestRise(keys);
  Tree tree;
  tree.holds.resize(pageCount + 1);
  std::size_t next = 0;
  bool gap = false;
  for (const Met& one : met) {
    if (!one.row || !inOrder[next++]) {
      gap = true;
      continue;
    }
    tree.rows.push_back(one.row);
    tree.gapBefore.push_back(gap);
    tree.holds[one.page] = true;
    gap = false;
  }
  tree.gapAtEnd = gap;
  return tree;
}

/// Marks the pages that the header's list of free pages holds: what lies on them was given back.
void Reader::MarkFreelist() {
  PageNumber trunk = Cursor(source.Read(0, kFileHeaderSize), kFreelistAt).Number(4).value_or(0);
  while (trunk >= 2 && trunk <= pageCount && !Has(trunk, kFreed)) {
    marks[trunk] |= kFreed;
    const std::string page = Page(trunk);
    Cursor cursor(page, 0);
    const auto next = cursor.Number(4), count = cursor.Number(4);
    if (!next || !count || *count > pageSize / 4 - 2) return;
    for (std::uint64_t leaf = 0; leaf < *count; ++leaf) {
      const PageNumber freed = cursor.Number(4).value_or(0);
      if (freed >= 1 && freed <= pageCount) marks[freed] |= kFreed;
    }
    trunk = *next;
  }
}

void Reader::Rows(bool headerTrusted, SavePages::Reading& reading) {
  std::optional<PageNumber> root = SchemaRoot();
  if (!root) root = LikeliestRoot(OrphanRoots());
  const Tree tree = root ? Walk(*root) : Tree{};
  if (headerTrusted) MarkFreelist();

  // Rows on the pages that the tree does not hold: a page lost from the tree, or one that was given back.
  struct Copy {
    const Record* row;
    PageNumber page;
  };
  std::map<std::string_view, std::vector<Copy>> copies;
  const auto less = [](const auto& one, const auto& other) {
    return std::tie(one.first, *one.second) < std::tie(other.first, *other.second);
  };
  std::set<std::pair<std::string_view, const Store::Value*>, decltype(less)> found(less);
  // Page 1 too, which holds no rows of the table's but may hold another page's bytes.
  for (PageNumber page = 1; page <= pageCount; ++page) {
    const ParsedPage& parsedPage = Parse(page);
    if (!parsedPage.shaped) continue;
    // What lies on a page that was given back is stale, rows of digests too. A row found twice, as on pages written
    // over and over, is kept once.
    const auto find = [&](const Record& row) {
      if (!Has(page, kFreed) && found.emplace(row.key, &row.value).second)
        reading.found.emplace_back(row.key, row.value);
    };
    for (const Cell& cell : parsedPage.cells) {
      if (cell.row) find(*cell.row);
    }
    std::ranges::for_each(parsedPage.doubtfulRows, find);
    if (page == 1) continue;
    if (parsedPage.sound && parsedPage.interior) {
      for (const Cell& cell : parsedPage.cells) marks[std::min(cell.child, pageCount)] |= kParented;
      marks[std::min(parsedPage.rightChild, pageCount)] |= kParented;
    }
    if (!tree.holds.empty() && tree.holds[page]) continue;
    std::vector<const Record*> rows;
    for (const Cell& cell : parsedPage.cells) {
      if (cell.row) rows.push_back(&*cell.row);
    }
    std::vector<std::string_view> keys;
    for (const Record* row : rows) keys.push_back(row->key);
    const std::vector<bool> inOrder = InEveryLongestRise(keys);
    for (std::size_t row = 0; row < rows.size(); ++row) {
      if (inOrder[row]) copies[rows[row]->key].push_back({rows[row], page});
    }
  }

  Store::Values& values = reading.values;
  for (const Record* row : tree.rows) values.emplace(row->key, row->value);
  reading.gaps.clear();
  for (std::size_t row = 0; row <= tree.rows.size(); ++row) {
    if (row == tree.rows.size() ? !tree.gapAtEnd : !tree.gapBefore[row]) continue;
    SavePages::Gap& gap = reading.gaps.emplace_back();
    if (row > 0) gap.after = tree.rows[row - 1]->key;
    if (row < tree.rows.size()) gap.before = tree.rows[row]->key;
  }
  for (auto& [key, found] : copies) {
    // A copy is stale where the tree holds the key, or shows that it holds none, or on a page that was given back.
    // Elsewhere the page that held it may have been lost from the tree.
    if (tree.Find(key) || tree.ProvesAbsent(key)) continue;
    std::erase_if(found, [&](const Copy& copy) { return Has(copy.page, kFreed); });
    if (found.empty()) continue;
    const bool same =
        std::ranges::all_of(found, [&](const Copy& copy) { return copy.row->value == found[0].row->value; });
    if (same) {
      values.emplace(key, found.front().row->value);
      continue;
    }
    // The copies differ. The one that a whole interior page still points at is taken, as the page most likely to be
    // live; failing that, the one on the lower page, since nothing tells their age apart and the same file should
    // always give the same save.
    const auto parented = std::ranges::find_if(found, [&](const Copy& copy) { return Has(copy.page, kParented); });
    values.emplace(key, (parented != found.end() ? *parented : found.front()).row->value);
  }
}

const std::string& Reader::CachedPage(PageNumber number) {
  auto [page, added] = cache.try_emplace(number);
  if (added) page->second = Page(number);
  return page->second;
}

std::optional<std::string> Reader::Chain(const LongCell& cell, PageNumber a, PageNumber b,
                                         std::vector<PageNumber>& passed) {
  std::string payload = cell.local;
  PageNumber next = cell.overflow;
  passed.clear();
  while (payload.size() < cell.payloadSize) {
    const PageNumber at = next == a ? b : next == b ? a : next;
    // Page 1 too, which holds a page of the chain where the two were swapped.
    if (at < 1 || at > pageCount || std::ranges::find(passed, at) != passed.end() || readsLeft == 0) return {};
    --readsLeft;
    passed.push_back(at);
    const std::string& page = CachedPage(at);
    Cursor cursor(page, 0);
    const auto following = cursor.Number(4);
    const auto part = cursor.Take(std::min<std::uint64_t>(cell.payloadSize - payload.size(), pageSize - 4));
    if (!following || !part) return {};
    payload += *part;
    next = *following;
  }
  if (next != 0) return {};
  return payload;
}

void Reader::FindMovedOverflow(const SavePages::Listed& listed, SavePages::Reading& reading) {
  const auto listedRow = [&](const std::optional<std::string>& payload) {
    const std::optional<Record> row = payload ? RecordOf(*payload) : std::nullopt;
    return row && listed(row->key, row->value) ? row : std::nullopt;
  };
  // The pages that could stand in a chain, found once some chain needs them: their first bytes name a page of the
  // file, or none.
  std::optional<std::vector<PageNumber>> standIns;
  const auto findStandIns = [&] {
    standIns.emplace();
    for (PageNumber page = 1; page <= pageCount && readsLeft > 0; ++page, --readsLeft) {
      const auto next = Cursor(source.Read((page - 1) * pageSize, 4), 0).Number(4);
      if (next && *next <= pageCount) standIns->push_back(page);
    }
  };
  for (PageNumber page = 1; page <= pageCount; ++page) {
    if (!parsed[page] || Has(page, kFreed)) continue;
    for (const LongCell& cell : parsed[page]->longCells) {
      // Straight, as for a cell that shares bytes with another, whose row is doubtful to the tree.
      std::vector<PageNumber> straight;
      std::optional<Record> found = listedRow(Chain(cell, 0, 0, straight));
      if (found) {
        reading.found.emplace_back(found->key, found->value);
        continue;
      }
      if (!standIns) findStandIns();
      std::vector<PageNumber> passed;
      for (const PageNumber at : std::vector<PageNumber>(straight)) {
        for (const PageNumber standIn : *standIns) {
          if (standIn == at || !(found = listedRow(Chain(cell, at, standIn, passed)))) continue;
          reading.found.emplace_back(found->key, found->value);
          break;
        }
        if (found) break;
      }
    }
  }
}

std::size_t Short(std::string_view bytes, std::size_t at) { return Cursor(bytes, at).Number(2).value_or(0); }

/// The page size that fits the file best: the header's where no other fits better, since a damaged header may name
/// another size or none. The store never asks SQLite to reserve bytes at the end of its pages, so a page is all usable.
std::pair<std::size_t, bool> PageSizeOf(const Source& source) {
  const std::string header = source.Read(0, kFileHeaderSize);
  const std::size_t named = Short(header, kPageSizeAt) == 1 ? kLargestPage : Short(header, kPageSizeAt);
  std::size_t best = 0, bestFit = 0, namedFit = 0;
  for (std::size_t size = kSmallestPage; size <= kLargestPage; size *= 2) {
    const std::size_t fit = Reader(source, size).Fit();
    if (size == named) namedFit = fit;
    if (fit > bestFit) std::tie(best, bestFit) = std::pair(size, fit);
  }
  if (bestFit == 0) return {0, false};
  if (namedFit == bestFit) return {named, header.starts_with(kMagic)};
  return {best, false};
}

}  // namespace

SavePages::Reading SavePages::Read(const std::filesystem::path& file, const ListedFor& listedFor) {
  const int handle = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  struct stat status {};
  if (handle < 0 || fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
    if (handle >= 0) close(handle);
    Reading reading;
    reading.readFailed = true;
    return reading;
  }
  if (std::uint64_t(status.st_size) > kMostRead) {
    Log::Warn("The save file holds {} bytes, far more than the store writes; only the first {} are read",
              status.st_size, kMostRead);
  }
  const auto readAt = [handle](std::uint64_t at, char* into, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
      const ssize_t got = pread(handle, into + done, count - done, static_cast<off_t>(at + done));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return std::optional<std::size_t>();
      if (got == 0) break;
      done += got;
    }
    return std::optional<std::size_t>(done);
  };
  const Reading reading = Read(status.st_size, readAt, listedFor);
  close(handle);
  return reading;
}

SavePages::Reading SavePages::ReadBytes(std::string_view bytes, const ListedFor& listedFor) {
  const auto readAt = [bytes](std::uint64_t at, char* into, std::size_t count) {
    return std::optional<std::size_t>(bytes.copy(into, count, at));
  };
  return Read(bytes.size(), readAt, listedFor);
}

SavePages::Reading SavePages::Read(std::uint64_t size, const ReadAt& readAt, const ListedFor& listedFor) {
  const Source source(size, readAt);
  const auto [pageSize, headerTrusted] = PageSizeOf(source);
  Reading reading;
  if (pageSize != 0) {
    Reader reader(source, pageSize);
    reader.Rows(headerTrusted, reading);
    if (listedFor) reader.FindMovedOverflow(listedFor(reading.found), reading);
  }
  reading.readFailed = source.failed;
  return reading;
}

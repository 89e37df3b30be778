#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/store/store.h"

inline constexpr int kPageSize = 4096;

/// Where the rows of a store file lie, as SQLite's own page statistics tell.
struct PageMap {
  int root = 0;
  std::vector<int> leaves;     ///< In key order.
  std::vector<int> interiors;  ///< Below the root.
  /// For each key, the page of its row, then the pages that its value goes on in.
  std::map<std::string, std::vector<int>> pagesOf;
};

PageMap MapPages(const std::filesystem::path& file);

std::string BytesOf(const std::filesystem::path& file);

/// The header's user version, which says whether the file was written with freed space zeroed.
int UserVersion(const std::filesystem::path& file);

/// Writes a store file with pages of that size that holds what a player who has finished the course has, with an ad
/// list that fills every spot and a long text that goes on in overflow pages, and whatever `more` puts into the store
/// before the commit. The store is closed after.
void WriteFinishedFile(const std::filesystem::path& file, std::size_t pageSize, const std::function<void()>& more = {});

/// Puts the values into a fresh store file, as the store writes them.
void WriteValues(const std::filesystem::path& file, const Store::Values& values);

/// Writes the values into a fresh store file, and then overwrites the named leaves of its table, counted in key order,
/// with noise. Returns the values on the pages that are left whole.
Store::Values WriteAndDamage(const std::filesystem::path& file, const Store::Values& values,
                             std::initializer_list<int> leaves);

/// That many values under keys that sort in no simple order, with a few longer texts among them.
Store::Values Numbered(int count);

/// Where a row lies in a file: the bytes that a reader needs whole to find it and read it, as page (counted from 0) and
/// offsets within the page. Its page's type and count of cells, its cell's pointer and the cell itself, and of each of
/// its overflow pages the pointer to the next and the part of the value.
struct RowPlace {
  std::vector<std::tuple<std::size_t, std::size_t, std::size_t>> ranges;  ///< Page, begin, end.
  /// Where the part of its value that its own page holds lies, as an offset in the file.
  std::size_t valueBegin = 0, valueEnd = 0;
};

std::map<std::string, RowPlace> PlacesOfRows(const std::string& bytes, std::size_t pageSize);

/// The bytes of a file as damage left them, and what became of the untouched bytes in them.
struct Damaged {
  Damaged(const std::string& untouched, std::size_t pageSize);

  std::size_t Pages() const { return origin.size(); }
  /// Each counts pages from 0.
  void Fill(std::size_t page, const std::function<char()>& byte);
  void Put(std::size_t page, std::size_t from);
  void Swap(std::size_t first, std::size_t second);
  void CutAt(std::size_t page);
  void Set(std::size_t at, char value);
  /// Whether the row still lies whole somewhere: every byte that a reader needs of it, on a page that holds its
  /// untouched page's bytes, unchanged.
  bool StillWhole(const RowPlace& place) const;

  std::string untouched, bytes;
  std::size_t pageSize;
  std::vector<std::optional<std::size_t>> origin;  ///< For each page, the untouched page whose bytes it holds.
  std::set<std::size_t> changed;                   ///< Offsets of bytes changed on top.
};

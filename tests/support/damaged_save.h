#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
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

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/store.h"

/// Reads the store's rows straight from the pages of its file, as the published file format lays them out, without
/// SQLite and without trusting a single byte: what a damaged file still holds, past a broken header, schema or interior
/// page, or a page that the system fails to read. A row is kept only when its key, its kind and its value are whole and
/// its key lies in order among the others; a doubtful row is dropped rather than kept.
class SavePages {
 public:
  /// The most of a file that is read: far past the largest save that the store writes, so that a file of any size takes
  /// bounded time and memory.
  static constexpr std::uint64_t kMostRead = std::uint64_t(32) << 20;
  /// The most rows that are read, past which the pages give none: as far past the store's own, so that a file made of
  /// nothing but tiny rows still takes bounded memory.
  static constexpr std::size_t kMostRows = std::size_t(1) << 18;

  /// Where the tree's rows, in key order, may lack some: between two keys, or before or after all, where none is named.
  struct Gap {
    std::optional<std::string> after, before;
  };

  struct Reading {
    /// One row for each key, as the tree's order gives them.
    Store::Values values;
    /// Every whole row on any page, in the order of the pages, also those that the tree's order leaves out and those
    /// of cells that share bytes with another: for a check of the rows' own to judge.
    std::vector<std::pair<std::string, Store::Value>> found;
    /// Everything may be lacking until the tree was read.
    std::vector<Gap> gaps{Gap{}};
    /// The system failed a read (an I/O error, not the file's bytes): the pages it kept back gave nothing, and the file
    /// may well be whole.
    bool readFailed = false;
  };

  /// Reads `count` bytes at `at` into `into`: how many it read, fewer only at the end, or nothing when the system
  /// failed the read.
  using ReadAt = std::function<std::optional<std::size_t>(std::uint64_t at, char* into, std::size_t count)>;

  /// Whether a check of the rows' own lists the row.
  using Listed = std::function<bool(std::string_view key, const Store::Value& value)>;
  /// The check that the rows found on the pages hold. A reading given one looks for the overflow pages of a long row
  /// that it does not list in other places too, as where pages were swapped, and adds what it finds to `found`.
  using ListedFor = std::function<Listed(const std::vector<std::pair<std::string, Store::Value>>& found)>;

  static Reading Read(const std::filesystem::path& file, const ListedFor& listedFor = {});
  static Reading ReadBytes(std::string_view bytes, const ListedFor& listedFor = {});
  /// Reads a file of that size through `readAt`, page by page.
  static Reading Read(std::uint64_t size, const ReadAt& readAt, const ListedFor& listedFor = {});
};

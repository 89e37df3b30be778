#pragma once

#include <filesystem>
#include <string_view>

#include "engine/store/store.h"

/// Reads the store's rows straight from the pages of its file, as the published file format lays them out, without
/// SQLite and without trusting a single byte: what a damaged file still holds, past a broken header, schema or interior
/// page. A row is kept only when its key, its kind and its value are whole; a doubtful row is dropped rather than kept.
/// Reading takes time and memory in proportion to the file, whatever its bytes say.
class SavePages {
 public:
  static Store::Values Read(const std::filesystem::path& file);
  static Store::Values ReadBytes(std::string_view bytes);
};

#pragma once

#include <filesystem>
#include <initializer_list>

#include "engine/store/store.h"

inline constexpr int kPageSize = 4096;

/// Writes the values into a fresh store file, and then overwrites the named leaves of its table, counted in key order,
/// with noise. Returns the values on the pages that are left whole.
Store::Values WriteAndDamage(const std::filesystem::path& file, const Store::Values& values,
                             std::initializer_list<int> leaves);

/// That many values under keys that sort in no simple order, with a few longer texts among them.
Store::Values Numbered(int count);

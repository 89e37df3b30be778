#include "support/damaged_save.h"

#include <sqlite3.h>

#include <fstream>
#include <random>
#include <set>
#include <stdexcept>

#include "engine/store/store.h"

namespace fs = std::filesystem;

namespace {

/// The number and the count of cells of each leaf of the table, in key order, as the file's page statistics tell.
std::vector<std::pair<int, int>> LeavesOf(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* pages = nullptr;
  sqlite3_prepare_v2(db, "SELECT pagetype, pageno, ncell FROM dbstat WHERE name = 'prefs' ORDER BY path", -1, &pages,
                     nullptr);
  std::vector<std::pair<int, int>> leaves;
  int inner = 0;
  while (sqlite3_step(pages) == SQLITE_ROW) {
    const std::string type = reinterpret_cast<const char*>(sqlite3_column_text(pages, 0));
    if (type == "leaf") leaves.emplace_back(sqlite3_column_int(pages, 1), sqlite3_column_int(pages, 2));
    inner += type == "internal";
  }
  sqlite3_finalize(pages);
  sqlite3_close(db);
  if (inner != 1) throw std::runtime_error("the fixture needs a table of one root above its leaves");
  return leaves;
}

}  // namespace

Store::Values WriteAndDamage(const fs::path& file, const Store::Values& values, std::initializer_list<int> leaves) {
  Store::Open(file);
  for (const auto& [key, value] : values) {
    std::visit(
        [&key]<class T>(const T& kept) {
          if constexpr (std::same_as<T, int>) Store::SetInt(key, kept);
          if constexpr (std::same_as<T, float>) Store::SetFloat(key, kept);
          if constexpr (std::same_as<T, std::string>) Store::SetText(key, kept);
        },
        value);
  }
  if (!Store::Commit()) throw std::runtime_error("cannot write the fixture");
  Store::Values whole = Store::All();
  Store::Close();

  // In key order, each leaf's rows come before the root's row that divides it from the next leaf.
  const std::set<int> damaged(leaves);
  const std::vector<std::pair<int, int>> pages = LeavesOf(file);
  std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
  std::mt19937 random(7);
  auto entry = whole.begin();
  for (int leaf = 0; leaf < std::ssize(pages); ++leaf) {
    const auto [page, cells] = pages[leaf];
    for (int cell = 0; cell <= cells && entry != whole.end(); ++cell) {
      entry = damaged.contains(leaf) && cell < cells ? whole.erase(entry) : std::next(entry);
    }
    if (!damaged.contains(leaf)) continue;
    std::string noise(kPageSize, '\0');
    for (char& byte : noise) byte = static_cast<char>(random());
    bytes.seekp(std::streamoff(page - 1) * kPageSize);
    bytes.write(noise.data(), std::ssize(noise));
  }
  return whole;
}

Store::Values Numbered(int count) {
  Store::Values values;
  for (int i = 0; i < count; ++i) values.emplace("key" + std::to_string(i), i);
  for (int i = 0; i < count; i += 50) values.emplace("text" + std::to_string(i), std::string(i % 700, 'x'));
  return values;
}

/*
 * Does one of four kinds of damage, picked at random, to a private copy of the table, so the same
 * generator state gives the same damage.
 */
#include "support/damaged_texts.h"

#include <vector>

#include "engine/core/strings.h"

std::string DamageTexts(std::string table, std::mt19937& random) {
  const auto pick = [&](size_t count) { return std::uniform_int_distribution<size_t>(0, count - 1)(random); };
  std::vector<std::string_view> lines = Split(table, "\n");
  switch (pick(4)) {
    case 0:
      for (size_t bytes = 1 + pick(4); bytes-- > 0;) table[pick(table.size())] = static_cast<char>(pick(256));
      return table;
    case 1: {
      const std::string_view line = lines[pick(lines.size())];
      const size_t keep = pick(line.size() + 1);
      // The line is a view into the table, so its address gives the offset. Keeping 4 of 10 bytes
      // erases 6, and the newline stays.
      return table.erase(line.data() - table.data() + keep, line.size() - keep);
    }
    case 2: return table.substr(0, pick(table.size()));
    default: {
      const std::string_view line = lines[pick(lines.size())];
      std::vector<std::string_view> cells = Split(line, "|");
      if (cells.size() < 2) return table;
      // Both picks may fall on the same cell, which changes nothing.
      std::swap(cells[pick(cells.size())], cells[pick(cells.size())]);
      std::string swapped;
      for (const std::string_view cell : cells) swapped += (swapped.empty() ? "" : "|") + std::string(cell);
      return table.replace(line.data() - table.data(), line.size(), swapped);
    }
  }
}

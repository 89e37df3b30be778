#include "shell/text/localization.h"

#include <unordered_map>

#include "engine/core/assets.h"
#include "engine/core/strings.h"

namespace {

constexpr size_t kFirstTextColumn = 2;  // After the number and the name.

std::string Unescape(std::string_view cell) { return ReplaceAll(ReplaceAll(Trim(cell), "\\n", "\n"), "\\s", " "); }

const Localization::KeyValue* FindRow(int key) {
  static const auto rows = [] {
    std::unordered_map<int, const Localization::KeyValue*> byKey;
    for (const auto& row : Localization::Data()) byKey.emplace(row.key, &row);
    return byKey;
  }();
  const auto found = rows.find(key);
  return found == rows.end() ? nullptr : found->second;
}

}  // namespace

std::string TextKey::operator()() const { return Localization::GetText(*this); }

std::string Localization::GetText(TextKey key) {
  const KeyValue* row = FindRow(key.number);
  return row ? row->values[Language::NowLanguage] : "";
}

const std::vector<Localization::KeyValue>& Localization::Data() {
  static const std::vector<KeyValue> rows = Parse(Assets::Read("text/localization.txt"));
  return rows;
}

std::vector<Localization::KeyValue> Localization::Parse(std::string_view table) {
  std::vector<KeyValue> rows;
  for (std::string_view line : Split(table, "\n")) {
    auto cells = Split(line, "|");
    cells.resize(kFirstTextColumn + Language::kCount);
    const std::optional<int> key = ParseInt(cells[0]);
    if (!key) continue;
    KeyValue& row = rows.emplace_back(KeyValue{*key});
    for (size_t i = 0; i < row.values.size(); ++i) row.values[i] = Unescape(cells[kFirstTextColumn + i]);
  }
  return rows;
}

std::string Localization::Fill(std::string_view pattern, std::initializer_list<std::string> values) {
  std::string text;
  for (size_t at = 0; at < pattern.size(); ++at) {
    const std::string_view next = pattern.substr(at, 3);
    const bool braces = next.size() == 3 && next[0] == '{' && next[2] == '}';
    if (const auto index = braces ? static_cast<size_t>(next[1] - '0') : values.size(); index < values.size()) {
      text += values.begin()[index];
      at += 2;
    } else {
      text += pattern[at];
    }
  }
  return text;
}

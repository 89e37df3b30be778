#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// A record that stands in a list as one row of several, such as a present. A number that does not fit one of its
/// integer fields (a fraction, or one beyond the field's range) marks the row, which keeps that field's default, for
/// the game to refuse the row while the other rows stand.
struct JsonRow {
  bool malformed = false;
};

/// Maps JSON that cannot be trusted onto plain records. A record lists its fields in
/// `void Read(const JsonReader& json) { json.Field("id", id); ... }`.
/// A missing or null member keeps its default; one of the wrong type or size makes the whole text unreadable, and so
/// does a number that does not fit an integer field outside a `JsonRow`. 5.0 fits an int as 5; 5.5 and 1e10 do not.
class JsonReader {
 public:
  /// Empty if `text` is malformed, absurdly deep or long, or does not fit `Record`.
  template <class Record>
  static std::optional<Record> Parse(std::string_view text) {
    Record record{};
    if (!Visit(text, [&](const JsonReader& root) { root.To(record); })) return std::nullopt;
    return record;
  }

  /// `target` is an int, float, bool, text or record, or an optional or vector of those.
  template <class T>
  void Field(std::string_view key, T& target) const {
    if (const nlohmann::json* member = Member(key)) JsonReader(*member, malformedRow).To(target);
  }

  /// For a text that will be shown, since drawing an endless one would stall every frame: keeps `longest` characters.
  void Field(std::string_view key, std::string& target, std::size_t longest) const;

 private:
  using Visitor = std::function<void(const JsonReader&)>;

  explicit JsonReader(const nlohmann::json& value, bool* malformedRow = nullptr)
      : value(value), malformedRow(malformedRow) {}
  static bool Visit(std::string_view text, const Visitor& visit);
  const nlohmann::json* Member(std::string_view key) const;
  void ForEach(const Visitor& visit) const;

  void To(int& target) const;
  void To(float& target) const;
  void To(bool& target) const;
  void To(std::string& target) const;
  template <class T>
  void To(std::optional<T>& target) const {
    To(target.emplace());
  }
  template <class T>
  void To(std::vector<T>& target) const {
    target.clear();
    ForEach([&](const JsonReader& element) {
      T& row = target.emplace_back();
      if constexpr (std::is_base_of_v<JsonRow, T>) {
        JsonReader(element.value, &row.malformed).To(row);
      } else {
        element.To(row);
      }
    });
  }
  template <class Record>
  void To(Record& target) const {
    target.Read(*this);
  }

  const nlohmann::json& value;
  bool* malformedRow;  ///< Of the row being read, if it is a `JsonRow`.
};

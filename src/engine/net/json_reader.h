#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// A record that stands in a list as one row of several, such as a present. A number that the row lacks or that does
/// not fit one of its number fields marks the row, which keeps that field's default, for the game to refuse the row
/// while the other rows stand.
struct JsonRow {
  bool malformed = false;
  /// The first member that marked it, and why: "count is missing". Empty while the row is whole.
  std::string fault;
};

/// Maps JSON that cannot be trusted onto plain records. A record lists its fields in
/// `void Read(const JsonReader& json) { json.Field("id", id); ... }`.
///
/// A number is never made up by `Field`: an int or float field needs its member, and one that is missing or null
/// counts as a number that does not fit. A field that may be left out is an optional, which stays empty then, or is
/// read with `FieldOrDefault` where its record's default means what a missing one means. Any other missing or null
/// member keeps its default.
/// A number fits an int when it is whole and within range (5.0 is 5; 5.5 and 1e10 are not), and a float when it is
/// within range. A number beyond what a double holds (1e400), or one that a double can only round to zero, fits
/// nothing; it is read as such, and never makes the text unreadable.
/// Inside a `JsonRow` a number that does not fit marks the row; elsewhere it makes the whole text unreadable, as a
/// member of the wrong type or size always does.
class JsonReader {
 public:
  /// Empty if `text` is malformed, absurdly deep or long, or does not fit `Record`; then `why` says what, naming the
  /// member where there is one.
  template <class Record>
  static std::optional<Record> Parse(std::string_view text, std::string* why = nullptr) {
    Record record{};
    if (!Visit(
            text, [&](const JsonReader& root) { root.To(record); }, why))
      return std::nullopt;
    return record;
  }

  /// `target` is an int, float, bool, text or record, or an optional or vector of those.
  template <class T>
  void Field(std::string_view key, T& target) const {
    const nlohmann::json* member = Member(key);
    if (member) {
      Child(*member, key).To(target);
    } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
      Child(value, key).Refuse("is missing");
    }
  }

  /// For a member that a record may leave out, which then keeps `target` as it is; returns whether it was there.
  /// A number that is null is still one that does not fit, since no writer of such a record sends null for one.
  template <class T>
  bool FieldOrDefault(std::string_view key, T& target) const {
    if (const nlohmann::json* member = Member(key)) {
      Child(*member, key).To(target);
      return true;
    }
    if constexpr (std::is_same_v<T, int> || std::is_same_v<T, float>) {
      if (HoldsNull(key)) Child(value, key).Refuse("is null");
    }
    return false;
  }

  /// For a text that will be shown, since drawing an endless one would stall every frame: keeps `longest` characters.
  void Field(std::string_view key, std::string& target, std::size_t longest) const;

  /// Marks the row, or makes the whole text unreadable outside one: "the text holds none of the record's keys".
  void Refuse(std::string_view why) const;

 private:
  using Visitor = std::function<void(const JsonReader&)>;

  JsonReader(const nlohmann::json& value, JsonRow* row, std::string path)
      : value(value), row(row), path(std::move(path)) {}
  static bool Visit(std::string_view text, const Visitor& visit, std::string* why);
  const nlohmann::json* Member(std::string_view key) const;
  JsonReader Child(const nlohmann::json& member, std::string_view key) const;
  void ForEach(const Visitor& visit) const;
  /// Whether the member is there, as null.
  bool HoldsNull(std::string_view key) const;
  /// Makes the whole text unreadable.
  [[noreturn]] void Unreadable(std::string_view why) const;
  /// The number, or none after refusing one that does not fit or is not there to be read.
  std::optional<double> Number() const;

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
      T& item = target.emplace_back();
      if constexpr (std::is_base_of_v<JsonRow, T>) {
        JsonReader(element.value, &item, element.path).To(item);
      } else {
        element.To(item);
      }
    });
  }
  template <class Record>
  void To(Record& target) const {
    target.Read(*this);
  }

  const nlohmann::json& value;
  JsonRow* row;      ///< The row being read, if it is a `JsonRow`.
  std::string path;  ///< Of the value, for the log: "presentList[2].count".
};

#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Maps JSON that cannot be trusted onto plain records. A record lists its fields in
/// `void Read(const JsonReader& json) { json.Field("id", id); ... }`.
/// A missing or null member keeps its default; one of the wrong type or size makes the whole text unreadable.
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
    if (const nlohmann::json* member = Member(key)) JsonReader(*member).To(target);
  }

  /// For a text that will be shown, since drawing an endless one would stall every frame: keeps `longest` characters.
  void Field(std::string_view key, std::string& target, std::size_t longest) const;

 private:
  using Visitor = std::function<void(const JsonReader&)>;

  explicit JsonReader(const nlohmann::json& value) : value(value) {}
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
    ForEach([&](const JsonReader& element) { element.To(target.emplace_back()); });
  }
  template <class Record>
  void To(Record& target) const {
    target.Read(*this);
  }

  const nlohmann::json& value;
};

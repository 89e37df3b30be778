#include "engine/net/json_reader.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/ui/text/utf8.h"

using nlohmann::json;

namespace {

// Far beyond anything that a server has to say, and small enough to be read within a frame or two.
constexpr std::size_t kLongestText = 256 << 10;
constexpr int kDeepestNesting = 32;
constexpr int kMostContainers = 2000;

struct Unreadable {};

void Require(bool condition) {
  if (!condition) throw Unreadable();
}

template <class T>
bool IsWithinRange(double number) {
  return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
}

/// A number for an integer field: whole, however it is written, and within the field's range.
template <class T>
std::optional<T> WholeNumber(double number) {
  if (std::trunc(number) != number || !IsWithinRange<T>(number)) return std::nullopt;
  return static_cast<T>(number);
}

}  // namespace

bool JsonReader::Visit(std::string_view text, const Visitor& visit) {
  if (text.size() > kLongestText) return false;
  int containers = 0;
  const auto withinLimits = [&](int depth, json::parse_event_t event, json&) {
    if (event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) ++containers;
    Require(depth <= kDeepestNesting && containers <= kMostContainers);
    return true;
  };
  try {
    const json root = json::parse(text, withinLimits, /*allow_exceptions=*/false);
    Require(!root.is_discarded());
    visit(JsonReader(root));
    return true;
  } catch (const Unreadable&) {
    return false;
  }
}

void JsonReader::Field(std::string_view key, std::string& target, std::size_t longest) const {
  Field(key, target);
  if (target.size() > longest) target = Utf8::Encode(Utf8::Decode(target).substr(0, longest));
}

const json* JsonReader::Member(std::string_view key) const {
  Require(value.is_object());
  const auto found = value.find(key);
  return found == value.end() || found->is_null() ? nullptr : &*found;
}

void JsonReader::ForEach(const Visitor& visit) const {
  Require(value.is_array());
  for (const json& element : value) {
    if (!element.is_null()) visit(JsonReader(element, malformedRow));
  }
}

void JsonReader::To(int& target) const {
  Require(value.is_number());
  if (const std::optional<int> whole = WholeNumber<int>(value.get<double>())) {
    target = *whole;
  } else {
    Require(malformedRow != nullptr);
    *malformedRow = true;
  }
}

void JsonReader::To(float& target) const {
  Require(value.is_number() && IsWithinRange<float>(value.get<double>()));
  target = value.get<float>();
}

void JsonReader::To(bool& target) const {
  Require(value.is_boolean());
  target = value.get<bool>();
}

void JsonReader::To(std::string& target) const {
  Require(value.is_string());
  target = value.get<std::string>();
}

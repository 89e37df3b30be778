#include "engine/net/json_reader.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/ui/text/utf8.h"

using nlohmann::json;

namespace {

// Far beyond anything that a server has to say, and small enough to be read within a frame or two. It bounds the
// length of a list as well, which may have any number of rows within it.
constexpr std::size_t kLongestText = 256 << 10;
// Far deeper than any record, and shallow enough that neither the parser nor a reader runs out of stack.
constexpr std::size_t kDeepestNesting = 32;

struct Unread {
  std::string why;
};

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

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool StartsNumber(char c) { return c == '-' || IsDigit(c); }
bool IsInNumber(char c) { return StartsNumber(c) || c == '+' || c == '.' || c == 'e' || c == 'E'; }

/// Whether the token is written as JSON writes a number: `-0.5e+3`, never `01`, `1.`, `.5` or `1e400-5`.
bool IsJsonNumber(std::string_view token) {
  std::size_t at = 0;
  const auto digits = [&] {
    const std::size_t first = at;
    while (at < token.size() && IsDigit(token[at])) ++at;
    return at - first;
  };
  const auto skip = [&](std::string_view any) {
    if (at < token.size() && any.find(token[at]) != std::string_view::npos) ++at;
  };
  skip("-");
  const std::size_t whole = at;
  const std::size_t wholeDigits = digits();
  if (wholeDigits == 0 || (wholeDigits > 1 && token[whole] == '0')) return false;
  if (at < token.size() && token[at] == '.') {
    ++at;
    if (digits() == 0) return false;
  }
  if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    skip("+-");
    if (digits() == 0) return false;
  }
  return at == token.size();
}

/// Whether a double cannot hold this number: beyond its range, or so small that it would be read as zero (or below
/// its normal range) though it is not zero. A token that is no JSON number is left for the parser to refuse, whatever
/// number it begins with.
bool IsBeyondADouble(std::string_view token) {
  if (!IsJsonNumber(token)) return false;
  double number = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
  if (error == std::errc::result_out_of_range) return true;
  if (error != std::errc() || end != token.data() + token.size()) return false;
  const std::string_view digits = token.substr(0, token.find_first_of("eE"));
  return number == 0 && digits.find_first_of("123456789") != std::string_view::npos;
}

/// The parser refuses the whole text for one number that a double cannot hold, so each such number is handed to it as
/// a 0, and its place among the text's numbers (counted from 0, in the order the parser meets them) goes to
/// `beyond`. Strings are passed over whole, so that only numbers are counted.
std::string WithHoldableNumbers(std::string_view text, std::vector<std::size_t>& beyond) {
  std::string holdable;
  holdable.reserve(text.size());
  std::size_t numbers = 0;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at + 1;
    if (text[at] == '"') {
      while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
      end = std::min(end + 1, text.size());
    } else if (StartsNumber(text[at])) {
      while (end < text.size() && IsInNumber(text[end])) ++end;
      if (IsBeyondADouble(text.substr(at, end - at))) {
        beyond.push_back(numbers++);
        holdable += '0';
        at = end;
        continue;
      }
      ++numbers;
    }
    holdable.append(text.substr(at, end - at));
    at = end;
  }
  return holdable;
}

/// Stands for a number that a double cannot hold. A parsed text has no other binary value.
json BeyondADouble() { return json::binary({}); }

/// Builds the tree of a text from the parser's events in one pass, so that a list of any length costs only its length.
/// It refuses nesting deeper than `kDeepestNesting`, and puts `BeyondADouble` in the place of each number that
/// `WithHoldableNumbers` handed over as a 0.
class TreeBuilder : public nlohmann::json_sax<json> {
 public:
  TreeBuilder(json& root, const std::vector<std::size_t>& beyond) : root(root), beyond(beyond) {}

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return AddNumber(value); }
  bool number_unsigned(number_unsigned_t value) override { return AddNumber(value); }
  bool number_float(number_float_t value, const string_t&) override { return AddNumber(value); }
  bool string(string_t& value) override { return Add(std::move(value)); }
  bool binary(binary_t& value) override { return Add(json::binary(std::move(value))); }
  bool start_object(std::size_t) override { return Open(json::object()); }
  bool key(string_t& name) override {
    nextKey = std::move(name);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(json::array()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

 private:
  /// In the open container, or as the root; a later member of the same name replaces an earlier one.
  json& Place(json value) {
    if (open.empty()) return root = std::move(value);
    json& parent = *open.back();
    if (!parent.is_array()) return parent[nextKey] = std::move(value);
    parent.push_back(std::move(value));
    return parent.back();
  }
  bool Add(json value) {
    Place(std::move(value));
    return true;
  }
  template <class Number>
  bool AddNumber(Number value) {
    const bool isBeyond = nextBeyond != beyond.end() && *nextBeyond == numbers++;
    if (!isBeyond) return Add(value);
    ++nextBeyond;
    return Add(BeyondADouble());
  }
  // A container is only ever added to while it is the innermost open one, so the pointers stay good.
  bool Open(json container) {
    if (open.size() == kDeepestNesting) {
      throw Unread{fmt::format("the text is nested deeper than {} levels", kDeepestNesting)};
    }
    open.push_back(&Place(std::move(container)));
    return true;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  json& root;
  const std::vector<std::size_t>& beyond;
  std::vector<std::size_t>::const_iterator nextBeyond = beyond.begin();
  std::size_t numbers = 0;
  std::vector<json*> open;
  std::string nextKey;
};

}  // namespace

bool JsonReader::Visit(std::string_view text, const Visitor& visit, std::string* why) {
  const auto fail = [why](std::string reason) {
    if (why) *why = std::move(reason);
    return false;
  };
  if (text.size() > kLongestText) return fail(fmt::format("the text is longer than {} bytes", kLongestText));
  std::vector<std::size_t> beyond;
  const std::string holdable = WithHoldableNumbers(text, beyond);
  try {
    json root;
    TreeBuilder builder(root, beyond);
    if (!json::sax_parse(holdable, &builder)) return fail("the text is not JSON");
    visit(JsonReader(root, nullptr, ""));
    return true;
  } catch (const Unread& unread) {
    return fail(unread.why);
  }
}

void JsonReader::Field(std::string_view key, std::string& target, std::size_t longest) const {
  Field(key, target);
  if (target.size() > longest) target = Utf8::Encode(Utf8::Decode(target).substr(0, longest));
}

const json* JsonReader::Member(std::string_view key) const {
  if (!value.is_object()) Unreadable("is not an object");
  const auto found = value.find(key);
  return found == value.end() || found->is_null() ? nullptr : &*found;
}

bool JsonReader::HoldsNull(std::string_view key) const {
  const auto found = value.find(key);
  return found != value.end() && found->is_null();
}

JsonReader JsonReader::Child(const json& member, std::string_view key) const {
  return {member, row, path.empty() ? std::string(key) : fmt::format("{}.{}", path, key)};
}

void JsonReader::ForEach(const Visitor& visit) const {
  if (!value.is_array()) Unreadable("is not a list");
  for (std::size_t index = 0; index < value.size(); ++index) {
    if (!value[index].is_null()) visit(JsonReader(value[index], row, fmt::format("{}[{}]", path, index)));
  }
}

void JsonReader::Refuse(std::string_view why) const {
  if (!row) Unreadable(why);
  if (!row->malformed) row->fault = fmt::format("{} {}", path, why);
  row->malformed = true;
}

void JsonReader::Unreadable(std::string_view why) const {
  throw Unread{fmt::format("{} {}", path.empty() ? "the text" : path, why)};
}

std::optional<double> JsonReader::Number() const {
  if (value.is_binary()) {
    Refuse("is a number beyond what can be read");
    return std::nullopt;
  }
  if (!value.is_number()) Unreadable("is not a number");
  return value.get<double>();
}

void JsonReader::To(int& target) const {
  const std::optional<double> number = Number();
  if (!number) return;
  if (const std::optional<int> whole = WholeNumber<int>(*number)) {
    target = *whole;
  } else {
    Refuse("is not a whole number that fits");
  }
}

void JsonReader::To(float& target) const {
  const std::optional<double> number = Number();
  if (!number) return;
  if (IsWithinRange<float>(*number)) {
    target = static_cast<float>(*number);
  } else {
    Refuse("is a number that does not fit");
  }
}

void JsonReader::To(bool& target) const {
  if (!value.is_boolean()) Unreadable("is not true or false");
  target = value.get<bool>();
}

void JsonReader::To(std::string& target) const {
  if (!value.is_string()) Unreadable("is not a text");
  target = value.get<std::string>();
}

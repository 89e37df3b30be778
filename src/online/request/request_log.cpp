/*
 * Turns requests and replies into log text with password values left out. Replies are scanned as
 * plain text rather than parsed, so one that is cut short or broken can still be logged.
 */
#include "online/request/request_log.h"

#include <fmt/format.h>

namespace QL {
namespace {

constexpr std::size_t kLongestLogged = 4000;
constexpr std::size_t kNone = std::string_view::npos;

std::string ValueToLog(const PostField& field) {
  if (field.key == "password" || field.key == "newPassword") return {};
  if (field.isList) return fmt::format("{{{}}}", fmt::join(field.values, ", "));
  // Needs at least one value; RequestToLog skips a field that has none unless it is a list, which
  // has returned above.
  return field.values.front().substr(0, kLongestLogged);
}

/// The length of the JSON value that begins `text`; all of it where the end is in doubt.
std::size_t ValueLength(std::string_view text) {
  if (text.starts_with('{') || text.starts_with('[')) return text.size();
  if (!text.starts_with('"')) return std::min(text.find_first_of(",}"), text.size());
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == '"') return i + 1;
    // Steps over the escaped character, so that \" does not end the string: "a\"b" has length 6,
    // both outer quotes counted.
    if (text[i] == '\\') ++i;
  }
  return text.size();
}

}  // namespace

std::string RequestToLog(std::string_view url, const PostFields& fields) {
  std::string text = fmt::format("Url : {}", url);
  for (const PostField& field : fields) {
    if (field.isList || !field.values.empty()) text += fmt::format("\nPost {} : {}", field.key, ValueToLog(field));
  }
  return text;
}

std::string ReplyToLog(std::string_view reply) {
  constexpr std::string_view kName = "\"password\"";
  // Cut before the search. If the cut falls inside a password, ValueLength finds no closing quote
  // and drops the rest.
  std::string_view rest = reply.substr(0, kLongestLogged);
  std::string text;
  for (std::size_t name = rest.find(kName); name != kNone; name = rest.find(kName)) {
    const std::size_t value = std::min(rest.find_first_not_of(" \t\r\n:", name + kName.size()), rest.size());
    // Keeps the name and drops its value: {"password":"x","id":1} is logged as
    // {"password":,"id":1}.
    text += rest.substr(0, value);
    rest.remove_prefix(value);
    rest.remove_prefix(ValueLength(rest));
  }
  return text.append(rest);
}

}  // namespace QL

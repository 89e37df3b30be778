#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <vector>

namespace QL {

/// One key of a request with its value: a text, an integer, a list of integers (the key is repeated),
/// or an empty optional (the key is left out).
struct PostField {
  PostField(std::string key, std::optional<std::string> text) : key(std::move(key)) {
    if (text) values.push_back(std::move(*text));
  }
  PostField(std::string key, std::integral auto number) : key(std::move(key)), values{std::to_string(number)} {}
  PostField(std::string key, const std::vector<int>& numbers) : key(std::move(key)), isList(true) {
    for (const int number : numbers) values.push_back(std::to_string(number));
  }

  std::string key;
  std::vector<std::string> values;
  bool isList = false;
};

/// A request with no fields is a GET, any other a form POST.
using PostFields = std::vector<PostField>;

}  // namespace QL

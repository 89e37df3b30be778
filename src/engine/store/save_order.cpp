#include "engine/store/save_order.h"

#include <algorithm>
#include <functional>

std::vector<bool> InEveryLongestRise(const std::vector<std::string_view>& keys) {
  const std::size_t count = keys.size();
  // For each key, the longest rise that ends with it and the longest that starts with it, each found with the least
  // last key (or greatest first key) of a rise of every length.
  std::vector<std::size_t> ending(count), starting(count);
  std::vector<std::string_view> ends;
  for (std::size_t at = 0; at < count; ++at) {
    const auto place = std::ranges::lower_bound(ends, keys[at]);
    ending[at] = place - ends.begin() + 1;
    if (place == ends.end()) {
      ends.push_back(keys[at]);
    } else {
      *place = keys[at];
    }
  }
  ends.clear();
  for (std::size_t at = count; at-- > 0;) {
    const auto place = std::ranges::lower_bound(ends, keys[at], std::greater{});
    starting[at] = place - ends.begin() + 1;
    if (place == ends.end()) {
      ends.push_back(keys[at]);
    } else {
      *place = keys[at];
    }
  }
  const std::size_t longest = ends.size();
  // A key lies in every longest rise when it lies in one and no other key can take its place in it.
  std::vector<std::size_t> inOneAt(longest + 1);
  const auto inOne = [&](std::size_t at) { return ending[at] + starting[at] - 1 == longest; };
  for (std::size_t at = 0; at < count; ++at) inOneAt[ending[at]] += inOne(at);
  std::vector<bool> inEvery(count);
  for (std::size_t at = 0; at < count; ++at) inEvery[at] = inOne(at) && inOneAt[ending[at]] == 1;
  return inEvery;
}

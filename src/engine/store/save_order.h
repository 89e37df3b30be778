#pragma once

#include <string_view>
#include <vector>

/// Which of the keys, in the order given, lie in every longest run of strictly rising keys among them. A file keeps its
/// keys rising, so these are the keys that no reading of which others are damaged would drop: a key moved out of order
/// is not among them, and where it is unclear which of two keys moved, as with a key repeated, neither is.
std::vector<bool> InEveryLongestRise(const std::vector<std::string_view>& keys);

#pragma once

namespace QL {

/// Far beyond any real price, count or grant that the server sends, and small enough to be counted with and shown.
inline constexpr int kLargestAmount = 9'999'999;

/// Whether an amount from the server is one that the game takes: from `least` to `kLargestAmount`.
constexpr bool IsSensibleAmount(int value, int least) { return value >= least && value <= kLargestAmount; }

}  // namespace QL

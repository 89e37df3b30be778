#pragma once

#include <cstddef>
#include <string_view>

namespace QL {

/// In bytes. An id that the server gives (a user id, a uid) is kept whole, and every device keeps the ids that it was
/// given, so the game takes any that a server could mean: this is far beyond any (a GUID has 36), and small enough to
/// be sent with every request.
inline constexpr std::size_t kLongestServerId = 4096;

/// Whether an id from the server can be kept whole. One that cannot is refused with nothing changed, never stored cut
/// or blank.
constexpr bool IsServerId(std::string_view id) { return !id.empty() && id.size() <= kLongestServerId; }

}  // namespace QL

#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// Gives U+FFFD for each sequence that is not valid.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

}  // namespace Utf8

#pragma once

#include <optional>
#include <string>
#include <string_view>

/// How the texts file's reader sees its bytes: UTF-8 only, with a byte-order mark allowed at the very start, as
/// editors save it.
namespace TextBytes {

/// The table without the byte-order mark that may stand at its start.
std::string_view SkipByteOrderMark(std::string_view table);

/// What is wrong with the bytes of one line, if anything. `table` is the whole file, whose start tells UTF-16 apart.
std::optional<std::string> LineFault(std::string_view line, std::string_view table);

}  // namespace TextBytes

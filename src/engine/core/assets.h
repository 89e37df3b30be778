#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The files under assets/, found from the program's own place whatever the working directory is.
namespace Assets {

/// The assets folder itself.
const std::filesystem::path& Root();

/// The full path of an asset such as "art/coin.svg". One that is missing or not a regular file is a `FatalError`.
std::filesystem::path Path(std::string_view name);

/// The whole content of an asset.
std::string Read(std::string_view name);

}  // namespace Assets

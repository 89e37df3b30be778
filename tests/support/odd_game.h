#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// A copy of the game in `folder` beside links to every asset, but with `replace` making what stands in place of
/// `asset`. Gives the copy's program.
std::string GameWithOddAsset(const std::filesystem::path& folder, const std::string& asset,
                             const std::function<void(const std::filesystem::path&)>& replace);

/*
 * Finds the assets folder on first use and resolves every name against it. `Read` goes through
 * `Path`, so both refuse the same names.
 */
#include "engine/core/assets.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

#include "engine/core/fault.h"

namespace fs = std::filesystem;

namespace {

fs::path FindRoot() {
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  // For a program at /game/bin/app this tries /game/bin/assets, then /game/assets.
  for (const fs::path& folder : {programFolder, programFolder.parent_path()}) {
    if (fs::is_directory(folder / "assets")) return folder / "assets";
  }
  throw FatalError(fmt::format("There is no assets folder in or beside {}", programFolder.string()));
}

}  // namespace

const fs::path& Assets::Root() {
  // Searched once; if the search throws, the next call tries again.
  static const fs::path root = FindRoot();
  return root;
}

fs::path Assets::Path(std::string_view name) {
  fs::path path = Root() / name;
  // A folder or a pipe in a file's place would crash a loader or leave it waiting for ever.
  std::error_code error;
  // With `error` passed in, a path that cannot be examined counts as no file and ends in the
  // `FatalError` below, not in a filesystem exception.
  if (!fs::is_regular_file(path, error)) {
    throw FatalError(fmt::format("The asset {} is missing or not a file", path.string()));
  }
  return path;
}

std::string Assets::Read(std::string_view name) {
  const fs::path path = Path(name);
  std::ifstream file(path, std::ios::binary);
  if (!file) throw FatalError(fmt::format("The asset {} cannot be read", path.string()));
  return {std::istreambuf_iterator<char>(file), {}};
}

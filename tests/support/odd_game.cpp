/*
 * Mirrors the asset folders with links to the files, lets the caller fill the gap left for one of
 * them, then adds the program.
 */
#include "support/odd_game.h"

#include "engine/core/assets.h"
#include "support/process.h"

std::string GameWithOddAsset(const std::filesystem::path& folder, const std::string& asset,
                             const std::function<void(const std::filesystem::path&)>& replace) {
  namespace fs = std::filesystem;
  const fs::path& assets = Assets::Root();
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(assets)) {
    const fs::path copy = folder / "assets" / fs::relative(entry.path(), assets);
    if (entry.is_directory()) {
      // The walk gives a folder before what is in it, so the folder exists when its files are
      // linked.
      fs::create_directories(copy);
    } else if (entry.path() != assets / asset) {
      fs::create_symlink(entry.path(), copy);
    }
  }
  replace(folder / "assets" / asset);
  fs::copy_file(BuiltProgram("brimtide"), folder / "brimtide");
  return folder / "brimtide";
}

/*
 * Opens one player's folder, keeps it locked while in use, and empties its two subfolders on
 * demand. Open sets the descriptor and the path, and Close resets both. An empty path means that
 * no profile is open.
 */
#include "engine/store/profile.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

fs::path openFolder;
int lockedFolder = -1;

}  // namespace

fs::path Profile::DefaultFolder() {
  const std::unique_ptr<char, void (*)(void*)> folder(SDL_GetPrefPath(nullptr, "brimtide"), SDL_free);
  if (!folder) throw std::runtime_error(std::string("no folder for the save; give --profile: ") + SDL_GetError());
  return folder.get();
}

void Profile::Open(const fs::path& folder) {
  // Must come first: flock would refuse a second descriptor on the same folder even within this
  // process.
  Close();
  std::error_code ignored;  // A read-only profile can still be played from.
  fs::create_directories(folder, ignored);

  // The lock is on the folder itself: it needs no write access and ends with the process, however that ends.
  lockedFolder = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (lockedFolder < 0) {
    throw std::runtime_error("cannot open the profile " + folder.string() + ": " + std::strerror(errno));
  }
  // With LOCK_NB a lock held elsewhere fails at once. After any other failure the game goes on
  // without a lock.
  if (flock(lockedFolder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    Close();
    throw InUse("the game is already running on the profile " + folder.string());
  }

  // Set before the next two lines, since Files() and Cache() build on it.
  openFolder = fs::absolute(folder);
  fs::create_directory(Files(), ignored);
  fs::create_directory(Cache(), ignored);
}

void Profile::Close() {
  if (lockedFolder >= 0) close(lockedFolder);
  lockedFolder = -1;
  openFolder.clear();
}

const fs::path& Profile::Folder() { return openFolder; }

void Profile::DeleteFiles() {
  if (openFolder.empty()) return;
  for (const fs::path& folder : {Cache(), Files()}) {
    std::error_code error;
    fs::remove_all(folder, error);
    // `remove_all` takes the folder itself too, so it is made anew.
    if (!error) fs::create_directory(folder, error);
    if (error) Log::Error("Cannot empty {}: {}", folder.string(), error.message());
  }
}

#pragma once

#include <filesystem>
#include <stdexcept>

/// The folder that holds one player's store, log, `files/` and `cache/`. One running game may use it at a time.
class Profile {
 public:
  /// The user's data folder.
  static std::filesystem::path DefaultFolder();

  /// Another running game holds the folder.
  struct InUse : std::runtime_error {
    using runtime_error::runtime_error;
  };

  /// Creates the folder if need be and locks it. Throws a `std::runtime_error` that can be shown to the user, `InUse`
  /// where another game holds it.
  static void Open(const std::filesystem::path& folder);
  static void Close();

  static const std::filesystem::path& Folder();
  static std::filesystem::path StorePath() { return StorePathIn(Folder()); }
  /// Where the store of the profile in `folder` lies, whoever holds it.
  static std::filesystem::path StorePathIn(const std::filesystem::path& folder) { return folder / "save.db"; }
  static std::filesystem::path LogPath() { return Folder() / "log.txt"; }
  static std::filesystem::path Files() { return Folder() / "files"; }
  static std::filesystem::path Cache() { return Folder() / "cache"; }

  /// Empties `files/` and `cache/`. A link is removed, never followed. Does nothing with no profile open.
  static void DeleteFiles();
};

#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The key-value save store: a map in memory over one file. It also works with no file open.
/// Reading a key as another kind than it holds gives the fallback.
class Store {
 public:
  using Value = std::variant<int, float, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// Why changes cannot be written. `Unreadable`: the file could not be read whole for a reason of the system's, and so
  /// is left as it is, since what this run holds is not all that it holds.
  enum class Trouble { None, DiskFull, NoPermission, Unwritable, Unreadable };

  /// What opening a damaged file kept of it.
  struct Salvage {
    std::size_t keptValues = 0;
    /// Where the damaged file lies: set aside beside the store, or still in its place while it cannot be moved.
    std::filesystem::path damagedFile;
  };

  static int GetInt(std::string_view key, int fallback = 0);
  static float GetFloat(std::string_view key, float fallback = 0);
  static std::string GetText(std::string_view key, std::string_view fallback = {});
  static bool Has(std::string_view key);
  static const Values& All();

  static void SetInt(std::string_view key, int value);
  /// A value that is not finite is refused.
  static void SetFloat(std::string_view key, float value);
  static void SetText(std::string_view key, std::string_view value);
  static void Delete(std::string_view key);
  static void DeleteAll();

  /// Asks for everything changed to be written, as one transaction, when this frame ends.
  static void Save();
  /// Ignores every later change, so that nothing writes into a store that was emptied for good.
  static void Freeze();

  /// Replaces the contents with those of `file`. Of a damaged file every value that is still whole is kept: they go
  /// into a fresh file, which takes its place, and the damaged one is set aside under another name, never overwritten.
  /// A file that the system keeps from being read (permission, a journal that cannot be read, an I/O error) is not
  /// damaged: the store holds what it could read of it, writes nothing, and says `Unreadable` until the file reads
  /// again as it did.
  static void Open(const std::filesystem::path& file);
  /// Holds the values of a file that another run of the game has open, read without locking it, waiting for it or
  /// writing anything, and keeps every value as it was read: for what a second copy of the game shows before it ends.
  /// A file that cannot be read whole, as while the other run writes it, leaves the store empty.
  static void Peek(const std::filesystem::path& file);
  /// Forgets the file and the contents, without committing.
  static void Close();
  /// Commits if `Save` asked for it, or if it is time to try a failed commit again.
  static void EndFrame();
  /// Writes every change now, waiting that long for another program that holds the file. On failure the changes are
  /// kept for another try. Where another program has changed the file since this run read or wrote it, every value of
  /// this run is written, even with nothing changed, so that the next start finds the file whole.
  static bool Commit(std::chrono::milliseconds wait = {});
  /// How long the last commit, as the game quits, waits for another program that holds the file.
  static constexpr std::chrono::milliseconds kQuitWait{3000};

  /// Set from `Open` of a damaged file until the next `Open` or `Close`.
  static const std::optional<Salvage>& Salvaged();
  /// Whether the last `Open` found the file damaged, or kept from being read, even if it reads again since.
  static bool TroubledAtOpen();
  /// Why the last commit failed, while changes wait to be written, or why none can be; `None` once one succeeds.
  static Trouble CommitTrouble();
  /// Makes every commit fail as that trouble would, until it is `None` again, so that what the player is told can be
  /// tried out.
  static void Simulate(Trouble trouble);
};

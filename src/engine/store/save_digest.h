#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/store/save_pages.h"
#include "engine/store/store.h"

/// The save's check: a short digest of each row, which every commit keeps in the file beside the rows. A start that
/// reads other rows than the digests list knows the file to be damaged even where its tree is whole, as when a key is
/// renamed in place or a page is left over from a commit that never finished; and a salvage keeps every whole row that
/// they list, wherever it lies.
///
/// The digests are kept twice, each copy in rows small enough to stay on their leaves. A copy's rows each hold the
/// digests that fall in one share of the digests' range, with their count and a checksum of their own, so that a row
/// of them that is zeroed, cut or changed is known as lost and never condemns a row of the game's: the digests that
/// it held are then judged by the other copy alone, or by none.
namespace SaveDigest {

/// The start of the keys of each copy's rows, which sort before and after every key of the game's, so that the two
/// copies lie at the two ends of the tree.
inline constexpr std::string_view kCopies[] = {"\x01store check ", "\x7fstore check "};
/// The rows under which an older version kept its two copies, which had no check of their own.
inline constexpr std::string_view kOlderKeys[] = {"\x01store digests", "\x7fstore digests"};

/// Whether the key is one of the store's own rather than the game's.
bool IsOwn(std::string_view key);

/// The rows of both copies of the digests of `values`, each small enough to stay on its leaf in a file of that page
/// size.
Store::Values Of(const Store::Values& values, std::size_t pageSize);

/// What the digests say of rows that SQLite read whole.
enum class Verdict {
  Whole,         ///< Every row of them verifies and lists just these rows.
  WantsWriting,  ///< Every row of them that verifies lists just these rows, but some were lost or are missing.
  Damaged,       ///< A row of them that verifies lists other rows.
};

/// Takes the store's own rows out of `values`, which were read with SQLite, and judges the rest by them. Unless `kept`,
/// which says that the file was written by a version that keeps them, having none is no fault.
Verdict Check(Store::Values& values, bool kept);

/// What a salvage keeps of the rows that it found.
struct Kept {
  Store::Values values;
  /// Nothing was lost, even though the file was damaged: a copy of the digests verifies whole and lists just these
  /// rows; or, as where SQLite reads a file whole whose only damage is to the digests, the tree lacks no key that the
  /// game could have stored, every verified digest is found, and every row of the tree is kept.
  bool everyValue = false;
};

/// Whether a verified digest among the rows `found` on the pages lists that row.
std::function<bool(std::string_view key, const Store::Value& value)> ListedBy(
    const std::vector<std::pair<std::string, Store::Value>>& found);

/// Of the rows that were read from the pages without SQLite: keeps every row that a verified digest lists, wherever it
/// lies; where the digests list two rows of one key, or none judges a row, the tree's. The store's own rows are taken
/// out.
Kept KeepListed(const SavePages::Reading& reading);

}  // namespace SaveDigest

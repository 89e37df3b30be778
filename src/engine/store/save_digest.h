#pragma once

#include <string>
#include <string_view>

#include "engine/store/store.h"

/// A short digest of each row, which every commit keeps in the file beside the rows. A start that reads other rows than
/// the digests list knows the file to be damaged even where its tree is whole, as when a key is renamed in place or a
/// page is left over from a commit that never finished; and a salvage keeps only the rows that they list.
namespace SaveDigest {

/// The two rows that hold them, each a copy of the other: one sorts before every key of the game's and one after, so
/// that they lie apart, at the two ends of the tree.
inline constexpr std::string_view kKeys[] = {"\x01store digests", "\x7fstore digests"};

/// The digests of all the rows, to be stored under `kKey`.
std::string Of(const Store::Values& values);

/// Takes the rows of digests out of `values`, which were read with SQLite, and says whether both list just the rest.
/// Unless `kept`, which says that the file was written by a version that keeps them, having none is no fault.
bool Matches(Store::Values& values, bool kept);

/// Takes the rows of digests out of `values`, which were read from the pages without SQLite, and drops every row that
/// neither lists. Where both were lost, every row stays.
void KeepListed(Store::Values& values);

}  // namespace SaveDigest

/*
 * Compares dotted versions as numbers, so "1.10" stands above "1.9", and derives from that whether
 * one counts as newer.
 */
#include "shell/title/app_version.h"

#include "engine/core/strings.h"

int QL::ApplicationExtensions::CompareVersion(std::string_view target, std::string_view compare) {
  const auto ours = Split(target, "."), theirs = Split(compare, ".");
  for (size_t i = 0; i < ours.size() && i < theirs.size(); ++i) {
    const std::optional<int> our = ParseInt(ours[i]), their = ParseInt(theirs[i]);
    // A piece after the deciding one is never parsed: "1.x" against "2.0" gives -1.
    if (!our || !their) return kNotAVersion;
    if (our != their) return our > their ? 1 : -1;
  }
  if (ours.size() == theirs.size()) return 0;
  return ours.size() > theirs.size() ? 1 : -1;
}

bool AppCheck::AppDifferenceCheck(std::string_view checkVer, std::string_view targetVer) {
  // Identical strings leave here, so a later 0 means different spellings; kNotAVersion fails the
  // test below.
  if (checkVer.empty() || targetVer.empty() || checkVer == targetVer) return false;
  return QL::ApplicationExtensions::CompareVersion(checkVer, targetVer) >= 0;
}

#pragma once

#include <string_view>

namespace QL::ApplicationExtensions {

inline constexpr int kNotAVersion = -2;

/// Compares dotted versions piece by piece: 1 when `target` is the higher, -1 when `compare` is, 0 when they are equal,
/// and kNotAVersion when a piece that had to be compared is not a number. "1.2.0" is higher than "1.2".
int CompareVersion(std::string_view target, std::string_view compare);

}  // namespace QL::ApplicationExtensions

namespace AppCheck {

/// Whether `checkVer` counts as newer than `targetVer`. Another spelling of the same number does.
bool AppDifferenceCheck(std::string_view checkVer, std::string_view targetVer);

}  // namespace AppCheck

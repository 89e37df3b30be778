#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The pieces between the separators, empty ones included; an empty text has none. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

/// Without the white space at either end.
std::string_view Trim(std::string_view text);

/// Changes ASCII letters only, whatever the locale.
std::string ToLower(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The length of UTF-8 `text` in UTF-16 code units, as other systems count it.
int Utf16Length(std::string_view text);

/// A decimal number that fits an int, with an optional sign and white space around it.
std::optional<int> ParseInt(std::string_view text);

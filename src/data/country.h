#pragma once

/// Where players and opponents come from. The values are stored in saves.
// clang-format off
enum class Country {
  Germany, China, HongKong, Japan, France, SouthKorea, Portugal, Brazil, Egypt, Sweden, Taipei, Nigeria,
  Belarus, Denmark, Singapore, Kazakhstan, Ukraine, Belgium, Austria, England, India, Spain, America, Romania,
  Canada, NorthKorea, Netherlands, Poland, PuertoRico, Thailand, Hungary, Russia, Luxembourg, Czech, Slovakia, Monaco,
};
// clang-format on

constexpr int kCountryCount = 36;

/// What the screens show of a country.
struct CountryInfo {
  const char *nameJPN, *nameENG, *nameCHN;
  const char* flag;           ///< An emoji sequence.
  float latitude, longitude;  ///< Degrees north and east.
};

const CountryInfo& InfoOf(Country country);

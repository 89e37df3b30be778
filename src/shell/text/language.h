#pragma once

#include <string>
#include <string_view>

#include "engine/ui/fonts.h"

/// The interface language.
struct Language {
  /// The values are stored in saves, and are the order of the text table's columns.
  enum LANGUAGE { Japanese, English, Chinese };
  static constexpr int kCount = 3;

  static inline LANGUAGE NowLanguage = Japanese;

  /// The player's stored choice, or else the device's language.
  static LANGUAGE Chosen();
  /// Takes the chosen language, and changes every label and the font to it.
  static void SetLanguage();

  /// The face of the typeface in which the language is shown.
  static FontFace Face(int language) { return language == Chinese ? FontFace::Chinese : FontFace::Japanese; }

  /// Gives a player who has never chosen a country the one that goes with the current language.
  static void SetDefaultCountry();

  /// The one of three parallel texts that is in the current language.
  static std::string Pick(std::string_view japanese, std::string_view english, std::string_view chinese);
};
